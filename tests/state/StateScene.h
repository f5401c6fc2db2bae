/*
 * Builds a small game scene on a headless host for tests of saved state, earnings, ads and the
 * screens that report on them. Start() hands the host a callback that runs BuildScene(), then
 * steps one frame; Relaunch() restarts the host and goes through Start() again, so the saved files
 * are what carries state across. The catalogue, the two sprites and the scripted ads belong to the
 * fixture and serve every scene it builds. The static helpers reach the live scene through
 * singletons or object paths, so they need Start() first.
 */
#pragma once
// The game-state scene on the headless host: the store, every manager the
// state touches, the shop and ads, and the welcome-back and rollback screens
// as the game builds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "backend/headless/ScriptedAds.h"
#include "content/StateScreensContent.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/Ads.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "services/AdmobInit.h"
#include "services/ShopManager.h"
#include "state/CheatDetection.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/UIManager.h"

// One card of 3 a second whose supply and cooler cover it, so the full rig earns 3 a second.
inline const char* kStateCatalogue = R"({
  "gpuTypes": [
    {"gpuName": "Card A", "moneyPerSecond": "3", "powerUsage": "5", "heatingGenerated": "4",
     "cost": "100", "craftingTime": 10}
  ],
  "powerSupplyTypes": [
    {"powerSupplyName": "Supply A", "powerProvided": "100", "heatingGenerated": "2", "cost": "50", "craftingTime": 20}
  ],
  "coolingTypes": [
    {"coolingName": "Cooler A", "coolingProvided": "100", "powerUsage": "1", "cost": "40", "craftingTime": 30}
  ],
  "upgradesPerTier": [0],
  "upgrades": [
    {"title": "Money", "upgradeCategory": "GPUMoneyRate", "effectPerLevel": 0.1, "baseCost": "100",
     "costLevelExponent": 1.5, "tier": 1},
    {"title": "Power", "upgradeCategory": "GPUPowerEfficiency", "effectPerLevel": 1.0, "baseCost": "200",
     "costLevelExponent": 2, "tier": 1},
    {"title": "Cooling", "upgradeCategory": "CoolingRate", "effectPerLevel": 0.5, "baseCost": "300",
     "costLevelExponent": 2, "tier": 1}
  ]
})";

class StateTest : public ::testing::Test {
protected:
    static constexpr int kHints = 8;  // tutorial steps; "tutorial_step" 8 is past the tutorial

    engine::HeadlessHost host;
    // Installed while the fixture is constructed, so the script is in place before Start() builds
    // the scene that holds AdmobInit.
    engine::ScriptedAds& ads = engine::ScriptedAds::Install();
    std::shared_ptr<AllUpgrades> catalogue = AllUpgrades::FromJson(kStateCatalogue);
    std::shared_ptr<engine::Sprite> fullBattery = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> emptyBattery = std::make_shared<engine::Sprite>();
    // Rises by one on each run of BuildScene(), which lets a test tell a reload from a scene that
    // merely carried on.
    int builds = 0;

    // The installed ads are global and would outlast this test, so they are taken out again here.
    void TearDown() override { engine::Ads::Install(nullptr); }

    // Builds the scene (again at every reload) and runs its first frame, in which everything starts.
    void Start() {
        // The host gets the recipe rather than a finished scene, so a reload makes new objects
        // from the same fixture fields.
        host.Load([this] { BuildScene(); });
        host.Step();
    }
    // A relaunch: the scene and the runtime go, the files stay.
    void Relaunch() {
        // References taken from Player(), Wallet() and the others before this call belong to the
        // old scene; fetch them again afterwards.
        host.Restart();
        Start();
    }
    void BuildScene() {
        using engine::GameObject;
        ++builds;
        // The store comes first, with its savedAfter hook set in the same statement, before any
        // manager exists that could use it.
        GameObject::Create("Store")->AddComponent<PersistentDict>()->savedAfter = &PlayerData::SavedAfter;
        GameObject::Create("Ads")->AddComponent<AdmobInit>();
        // The name matters: Guard() looks this object up as "Managers".
        GameObject* managers = GameObject::Create("Managers");
        managers->AddComponent<MoneyManager>();
        auto* rig = managers->AddComponent<EquipmentManager>();
        auto* research = managers->AddComponent<UpgradesManager>();
        auto* crafter = managers->AddComponent<CraftingManager>();
        managers->AddComponent<UIManager>();
        auto* tutorial = managers->AddComponent<Babysitter>();
        managers->AddComponent<CameraPanning>();
        auto* shop = managers->AddComponent<ShopManager>();
        auto* player = managers->AddComponent<PlayerData>();
        auto* guard = managers->AddComponent<CheatDetection>();
        // The fields are filled in after AddComponent but still before Start() steps the first
        // frame, so whatever starts in that frame finds them set.
        rig->equipmentCatalog = catalogue;
        research->equipmentCatalog = catalogue;
        shop->batteryIcon = fullBattery;
        shop->noBatteryIcon = emptyBattery;
        // One anchor per slot, so any slot index below CRAFTING_SLOTS has a station to stand on.
        for (int i = 0; i < CraftingManager::CRAFTING_SLOTS; ++i)
            crafter->premiumCraftingAnchors.push_back(GameObject::Create("Station", managers));
        // Indices 0 to 7 are real steps; EndTutorial() stores 8, the first number without an
        // indicator.
        for (int i = 0; i < kHints; ++i) tutorial->tutorialIndicators.push_back(GameObject::Create("Hint", managers));

        // The canvas must exist before the four builders below, which hang their screens under it;
        // WelcomeBack(), Rollback() and Notice() then find them by paths that begin with
        // "Canvas/".
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        BuildWelcomeBackScreen(canvas, player);
        BuildRollbackScreen(canvas, guard);
        BuildDebugPanel(canvas, player);
        BuildSaveNotice(canvas);
    }

    static PlayerData& Player() { return *PlayerData::instance; }
    static MoneyManager& Wallet() { return *MoneyManager::instance; }
    static EquipmentManager& Rig() { return *EquipmentManager::instance; }
    static CraftingManager& Crafter() { return *CraftingManager::instance; }
    static UIManager& Ui() { return *UIManager::instance; }
    static CheatDetection& Guard() { return *engine::World::Get().Find("Managers")->GetComponent<CheatDetection>(); }
    static engine::GameObject& WelcomeBack() { return *engine::World::Get().Find("Canvas/WelcomeBack"); }
    static engine::GameObject& Rollback() { return *engine::World::Get().Find("Canvas/ClockRollback"); }
    // The path is relative to the given screen and must lead to a child that carries a Text, since
    // neither lookup is checked.
    static std::string Label(engine::GameObject& screen, const char* path) {
        return screen.ChildAt(path)->GetComponent<engine::Text>()->text;
    }
    // The save notice's reason while it is up, else the empty text.
    static std::string Notice() {
        engine::GameObject* panel = engine::World::Get().Find("Canvas/SaveNotice/Panel");
        // A missing panel and a hidden one give the same empty text; activeInHierarchy also counts
        // a hidden parent as hidden.
        if (!panel || !panel->activeInHierarchy()) return {};
        // The reason is the panel's second child, so the order in which the notice is built
        // matters here.
        return panel->GetChild(1)->GetComponent<engine::Text>()->text;
    }
    // Reads the stored value itself, not a manager's copy of it.
    static int Mark() { return PersistentDict::GetInt("last_system_time"); }
    static std::string Money() { return Wallet().GetMoney().ToString(); }

    // Makes a new vector on each call, so the three level lists in FullRig() never share storage.
    static std::shared_ptr<std::vector<int>> Ints(std::vector<int> v) {
        return std::make_shared<std::vector<int>>(std::move(v));
    }
    // One card, one supply, one cooler, all installed: 3 a second.
    static void FullRig() {
        // With the catalogue above, power use is 5 + 1 = 6 of 100 and heat is 4 + 2 = 6 of 100, so
        // nothing holds back the card's 3 a second.
        Rig().SetGPULevels(Ints({1, 0, 0, 0, 0, 0}));
        Rig().SetPowerSupplyLevels(Ints({1, 0, 0, 0, 0, 0}));
        Rig().SetCoolingLevels(Ints({1, 0, 0, 0, 0, 0}));
    }
    static void EndTutorial() { PersistentDict::SetInt(Babysitter::STEP_KEY, kHints, false); }
};
