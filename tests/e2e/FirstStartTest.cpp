// The shipped scene's first start on a phone set to another language.
#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessHost.h"
#include "content/GameScene.h"
#include "economy/UpgradesManager.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "platform/gui/Text.h"
#include "text/Translator.h"

namespace {

TEST(FirstStartTest, TheResearchTierHeadersComeInTheDevicesLanguage) {
    engine::HeadlessHost host;
    // Set before the scene loads, so that its start already finds French as the device's language.
    engine::Locale::SetSystemLanguage(engine::SystemLanguage::French);
    host.Load(BuildGameScene);
    host.Step(1.0f / 60.0f, 30);
    ASSERT_EQ(engine::Prefs::GetString("language"), "French");
    const auto& headers = UpgradesManager::instance->spawnedTierItems;
    ASSERT_FALSE(headers.empty());
    const std::string tier = Translator::Translate("TIER");
    // Were the key itself returned, the loop below would also accept headers that had not been
    // translated.
    ASSERT_NE(tier, "TIER");
    // Headers are numbered from 1, so the one at index 0 reads as tier 1.
    for (std::size_t j = 0; j < headers.size(); ++j)
        EXPECT_EQ(headers[j]->GetChild(0)->GetComponent<engine::Text>()->text, tier + " " + std::to_string(j + 1));
}

}  // namespace
