#pragma once
// The shop and settings content on the headless host with the real managers:
// a 1080-wide canvas with an event system, the store, the wallet, the rig and
// the shop, and the real translation table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/RigFixture.h"
#include "platform/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDict.h"
#include "text/TextTranslator.h"
#include "text/Translator.h"

namespace content_test {

struct ContentScene : ::testing::Test {
    engine::HeadlessHost host;
    MoneyManager* wallet = nullptr;
    engine::GameObject* managers = nullptr;
    engine::GameObject* canvas = nullptr;

    // Builds the scene; `content` adds the content under test to the canvas.
    template <class F>
    void Build(F content) {
        Translator::Init();
        TextTranslator::allTexts.clear();
        // Tall enough that the whole shop page fits on screen without scrolling.
        engine::Screen::SetSize(1080, 3000);
        auto catalogue = AllUpgrades::FromJson(kTestCatalogue);
        host.Load([&] {
            using engine::GameObject;
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            managers = GameObject::Create("Managers");
            wallet = managers->AddComponent<MoneyManager>();
            managers->AddComponent<EquipmentManager>()->equipmentCatalog = catalogue;
            canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
            scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {1080.0f, 2340.0f};
            GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            content();
        });
    }

    // Every self-translating label under `root`, shown or hidden, with its key.
    static void CollectKeys(const engine::GameObject* root, std::vector<std::string>& keys) {
        if (root->GetComponent<TextTranslator>()) keys.push_back(root->GetComponent<engine::Text>()->text);
        for (int i = 0; i < root->childCount(); ++i) CollectKeys(root->GetChild(i), keys);
    }

    // Labels still show their keys before the first frame; each must have a
    // text in all fourteen languages of the table.
    void ExpectKeysTranslated() const { ExpectKeysTranslated(canvas); }
    static void ExpectKeysTranslated(const engine::GameObject* root) {
        std::vector<std::string> keys;
        CollectKeys(root, keys);
        EXPECT_FALSE(keys.empty());
        for (const char* language :
             {"English", "Chinese", "Spanish", "Russian", "Polish", "French", "Japanese", "Portuguese", "Ukrainian",
              "Korean", "German", "Vietnamese", "Arabic", "Hindi"}) {
            const auto& values = Translator::GetAllValues(language);
            for (const auto& key : keys) {
                auto it = values.find(key);
                EXPECT_TRUE(it != values.end() && !it->second.empty()) << language << ": " << key;
            }
        }
    }
};

}  // namespace content_test
