/*
 * Builds a small playable scene from a JSON catalogue and gives tests direct pointers to its
 * managers. A derived fixture sets its options, calls Build, and then drives the managers through
 * SetRig, the crafter or the wallet. The rig and the research share one catalogue object, so what
 * a test reads from it is what both managers work with.
 */
#pragma once
// A scene with the managers of the rig, on the headless host, for the
// economy and crafting tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/ResearchListContent.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/scene/GameObject.h"
#include "state/PlayerData.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/UIManager.h"

// Small round numbers so every rate can be worked out by hand.
inline const char* kTestCatalogue = R"({
  "gpuTypes": [
    {"gpuName": "Card A", "moneyPerSecond": "3", "powerUsage": "5", "heatingGenerated": "4",
     "cost": "100", "craftingTime": 10},
    {"gpuName": "Card B", "moneyPerSecond": "100", "powerUsage": "20", "heatingGenerated": "10",
     "cost": "1000", "craftingTime": 100},
    {"gpuName": "Card C", "moneyPerSecond": "1e3", "powerUsage": "50", "heatingGenerated": "30",
     "cost": "1.5e4", "craftingTime": 1000}
  ],
  "powerSupplyTypes": [
    {"powerSupplyName": "Supply A", "powerProvided": "10", "heatingGenerated": "2", "cost": "50", "craftingTime": 20},
    {"powerSupplyName": "Supply B", "powerProvided": "100", "heatingGenerated": "10", "cost": "500", "craftingTime": 200}
  ],
  "coolingTypes": [
    {"coolingName": "Cooler A", "coolingProvided": "10", "powerUsage": "1", "cost": "40", "craftingTime": 30},
    {"coolingName": "Cooler B", "coolingProvided": "100", "powerUsage": "5", "cost": "400", "craftingTime": 300}
  ],
  "upgradesPerTier": [0, 5, 12],
  "upgrades": [
    {"title": "Money", "upgradeCategory": "GPUMoneyRate", "effectPerLevel": 0.1, "baseCost": "100",
     "costLevelExponent": 1.5, "maxQuantity": 3, "tier": 1},
    {"title": "Power", "upgradeCategory": "GPUPowerEfficiency", "effectPerLevel": 1.0, "baseCost": "200",
     "costLevelExponent": 2, "tier": 1},
    {"title": "Gold", "useGold": true, "upgradeCategory": "MaxMultiplier", "effectPerLevel": 0.5,
     "baseCost": "30", "costLevelExponent": 2, "tier": 2},
    {"title": "Late", "upgradeCategory": "CoolingRate", "effectPerLevel": 0.5, "baseCost": "1e6",
     "costLevelExponent": 3, "tier": 3}
  ]
})";

// Leaves the call to Build to the derived fixture, so options such as withResearchList can be set
// first; until then the pointers are null. The scene's objects are not owned here. A test that
// wants a second scene calls host.Restart and then Build, which points the members at the new
// objects.
class RigTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the catalogue and the extraScene callback are released
    // while the host still exists.
    engine::HeadlessHost host;
    PersistentDict* store = nullptr;
    MoneyManager* wallet = nullptr;
    EquipmentManager* rig = nullptr;
    UpgradesManager* research = nullptr;
    CraftingManager* crafter = nullptr;
    UIManager* ui = nullptr;
    Babysitter* tutorial = nullptr;
    CameraPanning* poses = nullptr;
    PlayerData* player = nullptr;
    std::shared_ptr<AllUpgrades> catalogue;
    engine::GameObject* gpuScreen = nullptr;
    engine::GameObject* craftFull = nullptr;
    engine::GameObject* researchList = nullptr;  // built when withResearchList is set
    bool withResearchList = false;
    // More of the scene, built under the managers' object in the same pass.
    std::function<void(engine::GameObject*)> extraScene;

    // Builds the scene; `anchors` crafter stations, `hints` tutorial steps.
    void Build(const std::string& json = kTestCatalogue, int anchors = 5, int hints = 8) {
        // Parsed before the load, so the callback below can hand the finished catalogue to both
        // managers.
        catalogue = AllUpgrades::FromJson(json);
        // The callback captures by reference and fills the members while the scene loads; tests
        // use them as soon as Build returns.
        host.Load([&] {
            using engine::GameObject;
            store = GameObject::Create("Store")->AddComponent<PersistentDict>();
            GameObject* managers = GameObject::Create("Managers");
            wallet = managers->AddComponent<MoneyManager>();
            rig = managers->AddComponent<EquipmentManager>();
            research = managers->AddComponent<UpgradesManager>();
            crafter = managers->AddComponent<CraftingManager>();
            ui = managers->AddComponent<UIManager>();
            tutorial = managers->AddComponent<Babysitter>();
            poses = managers->AddComponent<CameraPanning>();
            player = managers->AddComponent<PlayerData>();
            // The same shared object goes to rig and research, so entry numbers and prices agree
            // between them.
            rig->equipmentCatalog = catalogue;
            research->equipmentCatalog = catalogue;
            for (int i = 0; i < anchors; ++i)
                crafter->premiumCraftingAnchors.push_back(GameObject::Create("Station", managers));
            for (int i = 0; i < hints; ++i)
                tutorial->tutorialIndicators.push_back(GameObject::Create("Hint", managers));
            gpuScreen = GameObject::Create("GpuScreen", managers);
            rig->gpuUpgradeScreen = gpuScreen;
            craftFull = GameObject::Create("CraftFull", managers);
            // Hidden from the start, so a test that finds it active knows that something opened
            // it.
            craftFull->SetActive(false);
            ui->craftFullScreen = craftFull;
            // Without the flag, researchList and the manager's upgradeUIListParent are not set
            // here, and tests must not reach for the list.
            if (withResearchList) {
                researchList = GameObject::Create("ResearchList", managers);
                BuildResearchList(researchList);
                research->upgradeUIListParent = researchList;
            }
            // Runs last, so the callback can use every manager and screen assigned above. An empty
            // function is skipped.
            if (extraScene) extraScene(managers);
        });
    }

    // Each call makes a new vector, so no two lists handed to the managers share storage.
    static std::shared_ptr<std::vector<int>> List(std::vector<int> v) {
        return std::make_shared<std::vector<int>>(std::move(v));
    }
    // One level per rack slot: 0 is an empty slot and n stands for catalogue entry n - 1, so {2,
    // 0, 1, 0, 0, 0} for the cards puts Card B in slot 0 and Card A in slot 2. Tests that look at
    // cards or models call UpdateAllEquipment afterwards.
    void SetRig(std::vector<int> gpus, std::vector<int> supplies, std::vector<int> coolers) {
        rig->SetGPULevels(List(std::move(gpus)));
        rig->SetPowerSupplyLevels(List(std::move(supplies)));
        rig->SetCoolingLevels(List(std::move(coolers)));
    }
    // Fills every crafting slot with a running craft of rack slots no test looks at.
    void FillCrafter() {
        // Rack slots 10 to 14 lie beyond the six that tests fill. A slot in the crafter counts as
        // empty, so lower numbers would switch off equipment under test.
        for (int i = 0; i < 5; ++i) crafter->AddCraft(CraftingManager::CraftingEquipment::Cooler, 10 + i, 1000);
    }
    // Reads the stored step from the persistent dictionary, not from the tutorial component.
    int Step() const { return PersistentDict::GetInt("tutorial_step"); }
};
