/*
 * Gives tests a fixture with the content-built screens and the managers behind them, and with ads
 * answered by a script. A test calls Build, which loads the scene and then sets the GPU levels and
 * the tutorial step before any frame runs, and usually WarmUp, which steps through the frames in
 * which the UI shows its screens one by one. After that it switches tabs and reads which panels
 * are shown. Build can follow host.Restart() to start over with other values.
 */
#pragma once
// The game's screens as the content builds them, on the headless host, with
// the managers they drive, a scripted ad network and a camera anchor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "backend/headless/ScriptedAds.h"
#include "content/RoomInputContent.h"
#include "content/ScreensContent.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/RigFixture.h"
#include "economy/UpgradesManager.h"
#include "platform/Ads.h"
#include "platform/gui/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "services/AdmobInit.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/EnergyButton.h"
#include "ui/UIManager.h"

class ScreensScene : public ::testing::Test {
protected:
    // The loading screen is gone after the last of these frames; checks on the player's own tab
    // switches belong after them.
    static constexpr int kWarmUpFrames = 15;

    engine::HeadlessHost host;
    // Declared after `host`, so it is installed once the host has been constructed.
    engine::ScriptedAds& ads = engine::ScriptedAds::Install();
    MoneyManager* wallet = nullptr;
    EquipmentManager* rig = nullptr;
    CraftingManager* crafter = nullptr;
    UIManager* ui = nullptr;
    CameraPanning* poses = nullptr;
    engine::GameObject* cameraAnchor = nullptr;

    // Runs before the members are destroyed, so the scripted network is taken out while the host
    // still exists. A derived fixture that overrides this must call it.
    void TearDown() override { engine::Ads::Install(nullptr); }

    // Builds the scene; `gpus` are the GPU slot levels at start, the tutorial is at `step`.
    void Build(std::vector<int> gpus = {0, 0, 0, 0, 0, 0}, int step = 8) {
        auto catalogue = AllUpgrades::FromJson(kTestCatalogue);
        host.Load([&] {
            using engine::GameObject;
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            GameObject::Create("Ads")->AddComponent<AdmobInit>();
            // Created by hand, as this scene doesn't use gui_scene::Canvas(), which would bring
            // its own.
            GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            GameObject* managers = GameObject::Create("Managers");
            wallet = managers->AddComponent<MoneyManager>();
            rig = managers->AddComponent<EquipmentManager>();
            managers->AddComponent<UpgradesManager>()->equipmentCatalog = catalogue;
            crafter = managers->AddComponent<CraftingManager>();
            ui = managers->AddComponent<UIManager>();
            auto* tutorial = managers->AddComponent<Babysitter>();
            poses = managers->AddComponent<CameraPanning>();
            rig->equipmentCatalog = catalogue;
            for (int i = 0; i < 5; ++i)
                crafter->premiumCraftingAnchors.push_back(GameObject::Create("Station", managers));
            for (int i = 0; i < 8; ++i) tutorial->tutorialIndicators.push_back(GameObject::Create("Hint", managers));
            cameraAnchor = GameObject::Create("CameraAnchor");
            // The UI manager moves this object as it eases the camera, so a test can compare its
            // position with ui->currentCameraPosition.
            ui->cameraAnchor = cameraAnchor;
            BuildAmountPopups(GameObject::Create("Templates"), ui);
            BuildScreens(ui);
        });
        // Has to come before the first frame, where the warm-up starts: with six zeros no GPU is
        // owned and only the GPU sub-tab can show. The vector is moved into a shared one.
        rig->SetGPULevels(std::make_shared<std::vector<int>>(std::move(gpus)));
        PersistentDict::SetInt("tutorial_step", step, false);
    }
    // Fifteen frames of 1/60 s, a quarter of a second in all.
    void WarmUp() { host.Step(1.0f / 60.0f, kWarmUpFrames); }
    int TutorialStep() const { return PersistentDict::GetInt("tutorial_step"); }
    // False for an unset or destroyed object too. It reads the object's own flag, so a panel can
    // count as shown under a hidden parent.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};
