// The shipped scene's Shop tab, played through its real buttons.
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "platform/scene/World.h"
#include "services/ShopManager.h"
#include "store/PersistentDict.h"
#include "ui/UIManager.h"

namespace {

class ShopSceneTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so every test starts with its own host
    // and a freshly loaded scene.
    engine::HeadlessHost host;

    void SetUp() override {
        host.Load(BuildGameScene);
        // 30 steps of 1/60 s make half a second of game time.
        host.Step(1.0f / 60.0f, 30);  // past the warm-up
        PersistentDict::SetInt("tutorial_step", 99, false);
    }
};

TEST_F(ShopSceneTest, OnlyTheOwnedBatteriesShow) {
    ShopManager* shop = ShopManager::instance;
    ASSERT_NE(shop, nullptr);
    // One object per battery place, each shown only while that battery is owned.
    ASSERT_EQ(shop->batteryObjects.size(), 6u);
    PersistentDict::SetInt("gold", 1000, false);
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Shop"));
    // 0 is the bottom of the list and 1 the top. The step after it lets the frame run with the new
    // position before the button is tapped.
    UIManager::instance->shopScrollRect->SetVerticalNormalizedPosition(0.0f);  // down to the batteries
    host.Step();
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Shop/Normal/Scroll/Viewport/Content/Batteries/BuyBattery"));
    ASSERT_EQ(PersistentDict::GetInt("extra_batteries"), 1);
    // One bought battery makes two objects active, 0 and 1: the first one shows without any
    // purchase, so the count shown is extra_batteries + 1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shop->batteryObjects[i]->activeSelf(), i < 2) << "battery " << i;
}

TEST_F(ShopSceneTest, ThePageButtonShownLitIsThePageShown) {
    // activeInHierarchy also needs every parent to be active, so a lit mark inside a closed Shop
    // tab would read as unlit. That is why each check comes after the tab is opened.
    const auto lit = [](const char* page) {
        return engine::World::Get()
            .Find(std::string("Canvas/Screens/Shop/") + page + "/Selected")
            ->activeInHierarchy();
    };
    ASSERT_TRUE(host.TapObject("Canvas/BottomBar/Shop"));
    EXPECT_TRUE(lit("Normal"));
    EXPECT_FALSE(lit("Prestige"));
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Shop/Pages/Prestige"));
    EXPECT_FALSE(lit("Normal"));
    EXPECT_TRUE(lit("Prestige"));
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Shop/Pages/Normal"));
    EXPECT_TRUE(lit("Normal"));
}

TEST_F(ShopSceneTest, TheIdleCapFollowsTheLanguageSwitch) {
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/TopSafeArea/SettingsButton"));
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/German"));
    // The Shop tab is never opened here, so the language switch itself has to rewrite this text.
    EXPECT_EQ(ShopManager::instance->batteriesText->text, "0Std. 30Min.");
}

}  // namespace
