// The shipped scene's three ad buttons: the boost's and the free gold's
// Watch, and the welcome-back Double.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/headless/HeadlessHost.h"
#include "backend/headless/ScriptedAds.h"
#include "e2e/ShippedScene.h"
#include "economy/MoneyManager.h"
#include "platform/Ads.h"
#include "platform/Prefs.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "ui/UIManager.h"

namespace {

using engine::World;

const char* const kWatchButtons[] = {"Canvas/Popups/Boost/Panel/Watch", "Canvas/Popups/FreeGold/Panel/Watch",
                                     "Canvas/WelcomeBack/Panel/Double"};

struct AdButtonsTest : ::testing::Test {
    engine::HeadlessHost host;

    void TearDown() override { engine::Ads::Install(nullptr); }

    void Start() { e2e::StartPastTheTutorial(host); }
    // Opens the popups that hold the three buttons.
    static void OpenAll() {
        UIManager::instance->OpenBoostUI();
        UIManager::instance->OpenGoldUI();
        PlayerData::instance->welcomeBackScreen->SetActive(true);
    }
    static engine::Button* ButtonAt(const char* path) {
        engine::GameObject* o = World::Get().Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static engine::GameObject* Cover() { return World::Get().Find("Canvas/AdPlaying/Cover"); }
};

TEST_F(AdButtonsTest, WithNoAdLoadedNoAdButtonCanBePressed) {
    auto& network = engine::ScriptedAds::Install();
    network.units["quernhold-rewarded-1"].fail = true;
    network.units["quernhold-rewarded-2"].fail = true;
    Start();
    OpenAll();
    host.Step();
    for (const char* path : kWatchButtons) {
        SCOPED_TRACE(path);
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->IsInteractable());
    }
    // Each pressed in turn, bottom one first: nothing asks for an ad.
    for (int i = 2; i >= 0; --i) ASSERT_TRUE(host.TapObject(kWatchButtons[i]));
    EXPECT_TRUE(network.shown.empty());
    EXPECT_TRUE(PlayerData::instance->welcomeBackScreen->activeSelf());
}

TEST_F(AdButtonsTest, EachAdButtonTurnsOnOnceAnAdHasLoaded) {
    engine::ScriptedAds::Install();
    Start();
    OpenAll();
    host.Step();
    for (const char* path : kWatchButtons) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->IsInteractable()) << path;
    }
}

// The desktop's stand-in plays its ad for two seconds of real time. A second
// tap meanwhile lands on the panel that covers the screen, and even a request
// that got through would start no second ad: each reward is paid once.
TEST_F(AdButtonsTest, TwoQuickTapsWatchOneAdAndPayOnce) {
    Start();
    engine::Prefs::SetString("offline_money", "1000");
    const struct {
        const char* what;
        bool paysGold;
        const char* button;
        void (*open)();
        void (*repeat)();
    } cases[] = {
        {"free gold", true, "Canvas/Popups/FreeGold/Panel/Watch", [] { UIManager::instance->OpenGoldUI(); },
         [] { UIManager::instance->ActivateFreeGold(); }},
        {"welcome-back double", false, "Canvas/WelcomeBack/Panel/Double",
         [] { PlayerData::instance->welcomeBackScreen->SetActive(true); },
         [] { PlayerData::instance->DoubleWelcomeBackReward(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        host.Step();
        const int gold = PersistentDict::GetInt("gold");
        const int offered = std::stoi(UIManager::instance->freeGoldQuantityText->text);
        const engine::BigInt money = MoneyManager::instance->GetMoney();
        ASSERT_TRUE(host.TapObject(c.button));
        host.Step();
        ASSERT_TRUE(engine::Ads::PlayingSecondsLeft().has_value());
        ASSERT_TRUE(Cover()->activeInHierarchy());
        const std::string left = Cover()->Find("Countdown")->GetComponent<engine::Text>()->text;
        EXPECT_TRUE(left == "1" || left == "2") << left;
        ASSERT_TRUE(host.TapObject(c.button));
        c.repeat();
        for (int frame = 0; frame < 1000 && Cover()->activeInHierarchy(); ++frame) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(Cover()->activeInHierarchy());
        host.Step(1.0f / 60.0f, 3);  // the reward, the reload
        if (c.paysGold) {
            EXPECT_EQ(PersistentDict::GetInt("gold"), gold + offered);
        } else {
            // Income runs meanwhile (no card, so none): only the one double counts.
            EXPECT_EQ(MoneyManager::instance->GetMoney(), money + engine::BigInt(1000));
            EXPECT_FALSE(PlayerData::instance->welcomeBackScreen->activeSelf());
        }
    }
}

}  // namespace
