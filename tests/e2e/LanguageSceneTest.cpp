// The shipped scene in another language: on a first start on a phone set to
// it, and after a switch in Settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "e2e/ShippedScene.h"
#include "economy/EquipmentManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "platform/gui/Text.h"
#include "store/PersistentDict.h"
#include "text/Translator.h"
#include "ui/Babysitter.h"

namespace {

TEST(LanguageSceneTest, AFirstStartShowsTheResearchTierHeadersInTheDevicesLanguage) {
    engine::HeadlessHost host;
    // Set before the scene loads, so that the very first start already finds a French phone.
    engine::Locale::SetSystemLanguage(engine::SystemLanguage::French);
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    ASSERT_EQ(engine::Prefs::GetString("language"), "French");
    const auto& headers = UpgradesManager::instance->spawnedTierItems;
    // With no headers the loop below would pass without checking anything.
    ASSERT_FALSE(headers.empty());
    const std::string tier = Translator::Translate("TIER");
    // Were the word missing from the French texts and handed back unchanged, English headers would
    // pass the comparison below.
    ASSERT_NE(tier, "TIER");
    // Headers are numbered from 1, so the one at index 0 must read the translated word followed by
    // " 1".
    for (std::size_t j = 0; j < headers.size(); ++j)
        EXPECT_EQ(headers[j]->GetChild(0)->GetComponent<engine::Text>()->text, tier + " " + std::to_string(j + 1));
}

// The slot cards take their words when they are refreshed, not by themselves.
TEST(LanguageSceneTest, ASwitchInSettingsRewritesTheSlotCards) {
    engine::HeadlessHost host;
    e2e::StartPastTheTutorial(host);
    EquipmentManager* rig = EquipmentManager::instance;
    // The name in the catalogue doubles as the key for Translate, so this copy serves as both the
    // English words and the lookup below.
    const std::string supply = rig->equipmentCatalog->powerSupplyTypes[0].powerSupplyName;
    auto shows = [](const engine::GameObject* root, const std::string& words) {
        std::vector<engine::Text*> labels;
        root->GetComponentsInChildren<engine::Text>(labels, true);
        for (const engine::Text* t : labels)
            if (t->text == words) return true;
        return false;
    };
    // Proves the English name is on a card before the switch; otherwise its absence at the end
    // would mean nothing.
    ASSERT_TRUE(shows(rig->powerSupplyScrollParent.Get(), supply));
    ASSERT_TRUE(host.TapObject("Canvas/Screens/Home/TopSafeArea/SettingsButton"));
    ASSERT_TRUE(host.TapObject("Canvas/Popups/Settings/Panel/Languages/German"));
    ASSERT_EQ(engine::Prefs::GetString("language"), "German");
    // Looked up only after the switch, when Translate answers in German. The next check makes sure
    // the two names differ, or the last two expectations would contradict each other.
    const std::string german = Translator::Translate(supply);
    ASSERT_NE(german, supply);
    EXPECT_TRUE(shows(rig->powerSupplyScrollParent.Get(), german));
    EXPECT_FALSE(shows(rig->powerSupplyScrollParent.Get(), supply));
}

}  // namespace
