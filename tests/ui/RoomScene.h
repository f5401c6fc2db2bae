/*
 * Gives tests a fixture that creates the room in one load and keeps pointers to the parts they
 * drive or inspect. Build creates the store and the managers first, then the camera chain and the
 * rack, and last the canvas with the touch input, the tutorial and the button, because the later
 * parts are handed pointers to the earlier ones. Tests then send input through the host and read
 * the wallet, the tutorial step, the ray count or the click count. The pointers are null until
 * Build has run.
 */
#pragma once
// The room as a player touches it, on the headless host: the wallet and the
// rig, the screen controller, the tutorial and the room's touch input built
// by the game's own content, a camera at the home pose, a rack collider in
// view and one GUI button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "content/RoomInputContent.h"
#include "content/TutorialContent.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/RigFixture.h"
#include "economy/UpgradesManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/ScrollRect.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDict.h"
#include "ui/BackgroundButton.h"
#include "ui/Babysitter.h"
#include "ui/CameraPanning.h"
#include "ui/GuiScene.h"
#include "ui/UIManager.h"
#include "ui/WarningLight.h"

// A box collider that counts the rays that reach it.
class ProbeCollider : public engine::Behaviour<ProbeCollider, engine::BoxCollider> {
public:
    // Mutable because Raycast is const. A ray that misses the box or ends short of it isn't
    // counted, so an unchanged count means that nothing hit the rack.
    mutable int rays = 0;
    std::optional<engine::RaycastHit> Raycast(const engine::Ray& ray, float maxDistance) const override {
        auto hit = BoxCollider::Raycast(ray, maxDistance);
        if (hit) ++rays;
        return hit;
    }
};

// Derived fixtures call Build themselves, in SetUp or in the test, so they can change the screen
// size or choose the tutorial step first.
class RoomScene : public ::testing::Test {
protected:
    static constexpr glm::vec3 kHome{-7.0f, 2.05f, -9.3f};
    // Same x as the home pose and 7.3 further along z, which puts the rack in front of the camera.
    static constexpr glm::vec3 kRack{-7.0f, 0.8f, -2.0f};

    engine::HeadlessHost host;
    MoneyManager* wallet = nullptr;
    EquipmentManager* rig = nullptr;
    CraftingManager* crafter = nullptr;
    UIManager* ui = nullptr;
    Babysitter* tutorial = nullptr;
    BackgroundButton* input = nullptr;
    engine::ScrollRect* gpuList = nullptr;
    engine::GameObject* panAnchor = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* button = nullptr;
    ProbeCollider* rack = nullptr;
    int buttonClicks = 0;

    // Builds the scene; the tutorial starts at `step` (8: over; below 0: as stored).
    void Build(int step = 8) {
        auto catalogue = AllUpgrades::FromJson(kTestCatalogue);
        // Everything is created within one load, so fields set after AddComponent, such as the
        // catalogues and anchors, are filled in before the first frame.
        host.Load([&] {
            using engine::GameObject;
            GameObject::Create("Store")->AddComponent<PersistentDict>();
            GameObject* managers = GameObject::Create("Managers");
            wallet = managers->AddComponent<MoneyManager>();
            rig = managers->AddComponent<EquipmentManager>();
            managers->AddComponent<UpgradesManager>()->equipmentCatalog = catalogue;
            crafter = managers->AddComponent<CraftingManager>();
            ui = managers->AddComponent<UIManager>();
            tutorial = managers->AddComponent<Babysitter>();
            managers->AddComponent<CameraPanning>();
            rig->equipmentCatalog = catalogue;
            for (int i = 0; i < 5; ++i)
                crafter->premiumCraftingAnchors.push_back(GameObject::Create("Station", managers));

            GameObject* room = GameObject::Create("Room");
            GameObject* rigAnchor = GameObject::Create("CameraAnchor", room);
            rigAnchor->transform.localPosition = kHome;
            // The camera hangs from the pan anchor, which hangs from the anchor at the home pose.
            // Moving the pan anchor shifts the view and leaves the home pose as it was.
            panAnchor = GameObject::Create("PanAnchor", rigAnchor);
            camera = GameObject::Create("Camera", panAnchor);
            camera->AddComponent<engine::Camera>();
            GameObject* rackObject = GameObject::Create("Rack", room);
            rackObject->transform.localPosition = kRack;
            rack = rackObject->AddComponent<ProbeCollider>();
            GameObject* templates = GameObject::Create("Templates");

            GameObject* canvas = gui_scene::Canvas();
            // gui_scene::Canvas() creates the event system as a root object of its own and returns
            // just the canvas, so it has to be looked up, and only after that call.
            auto* events = engine::World::Get().FindRoot("EventSystem")->GetComponent<engine::EventSystem>();
            input = BuildRoomInput(canvas, events, panAnchor, room, templates);
            BuildAmountPopups(templates, ui);
            GameObject* list = GameObject::Create("GpuList", canvas);
            list->AddComponent<engine::RectTransform>();
            gpuList = list->AddComponent<engine::ScrollRect>();
            // Assigned before BuildTutorial is given the tutorial.
            tutorial->buyGPUScroll = gpuList;
            BuildTutorial(canvas, tutorial);
            // Covers x 0 to 300 and y 0 to 200 from the bottom-left corner of the screen. A tap
            // meant for the room has to land outside it.
            button = gui_scene::Element("Button", canvas, 0.0f, 0.0f, 300.0f, 200.0f);
            button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++buttonClicks; });
        });
        // Written after the load, when the store object exists. A negative step skips the write,
        // so a test can carry on from a stored step. Build runs no frame; the caller steps the
        // host.
        if (step >= 0) PersistentDict::SetInt("tutorial_step", step, false);
    }

    // Where a room point shows on the screen.
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        // Goes through the main camera as it stands now, so a point taken before a pan is out of
        // date after it.
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    int Step() const { return PersistentDict::GetInt("tutorial_step"); }
    // Collects the children of every warning light anchor at this moment. The pointers are plain,
    // so ask again after lights may have come or gone.
    std::vector<engine::GameObject*> Lights() const {
        std::vector<engine::GameObject*> out;
        for (auto& place : input->warningLightAnchors)
            for (int i = 0; i < place->childCount(); ++i) out.push_back(place->GetChild(i));
        return out;
    }
};
