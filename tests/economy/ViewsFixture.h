/*
 * Gives economy tests a rig wired to views they can tap and read. SetUp registers BuildViews as
 * the base fixture's extra scene step, builds, then runs the host for a second before the test
 * body starts. BuildViews makes the models first, because the battery anchors clone one of them,
 * and then the anchors, screens, inspector and racks. What the rig works with is stored in its own
 * fields as well as in members here, so a test can act through the rig and look at the same
 * objects. The small helpers then find cards, entries, texts and buttons by layout path.
 */
#pragma once
// The rig's views on the headless host: slot cards and upgrade screens built
// from the shipped templates, rack anchors with small test models, the usage
// bars, and the inspector's turntable, controls, racks and camera.
#include <string>
#include <vector>

#include "content/EquipmentListContent.h"
#include "content/InspectorContent.h"
#include "crafting/CraftingRack.h"
#include "economy/Equipment.h"
#include "economy/EquipmentCard.h"
#include "economy/EquipmentLayout.h"
#include "economy/InspectionRack.h"
#include "economy/RigFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "ui/ButtonInteractableThreshold.h"
#include "ui/EnergyButton.h"

class ViewsTest : public RigTest {
protected:
    using Kind = CraftingManager::CraftingEquipment;
    using GameObject = engine::GameObject;

    // This array and the next two are indexed by the Kind cast to int: 0 GPU, 1 power supply, 2
    // cooler. The pointers don't own anything; the objects belong to the scene, and BuildViews
    // fills them in.
    GameObject* cardLists[3] = {};
    UpgradeScreenParts screens[3];
    engine::Image* bars[3] = {};
    GameObject* turntable = nullptr;
    InspectorControls controls;
    engine::PostProcessVolume* volume = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* racks[4] = {};      // colliders of the GPU, supply, cooler and battery racks
    GameObject* station = nullptr;  // crafter station 2's collider
    GameObject* energyButton = nullptr;

    void SetUp() override {
        // Has to be assigned before Build, since the views are made as part of building the scene.
        // Set later, the pointers above would still be null when a test starts.
        extraScene = [this](GameObject* managers) { BuildViews(managers); };
        Build();
        // Past the screen controller's start-up tab tour, which closes screens and the inspector.
        host.Run(1.0f);
    }

    void BuildViews(GameObject* managers) {
        GameObject* prefabs = GameObject::Create("Prefabs", managers);
        // Switching off the parent hides the models but leaves each model's own active flag set,
        // so the prefabs don't show up as equipment standing in the room.
        prefabs->SetActive(false);
        // Makes one prefab whose equipment ID equals its object name, such as "gpu0" or "psu1", so
        // that ModelID can tell which catalogue entry was placed.
        auto model = [&](const std::string& id, bool centred) {
            GameObject* o = GameObject::Create(id, prefabs);
            // The scale makes local and world offsets differ: with unscaled parents, Foot at local
            // y -1 lies 2 below the model's origin, and Centre at (0, 2, 1) lies at (0, 4, 2).
            o->transform.localScale = glm::vec3(2.0f);
            auto* equipment = o->AddComponent<Equipment>();
            equipment->uniqueEquipmentID = id;
            GameObject* foot = GameObject::Create("Foot", o);
            foot->transform.localPosition = {0.0f, -1.0f, 0.0f};
            equipment->bottomCenter = foot;
            if (centred) {
                GameObject* centre = GameObject::Create("Centre", o);
                centre->transform.localPosition = {0.0f, 2.0f, 1.0f};
                equipment->objectCenter = centre;
            }
            return o;
        };
        // GPU 1 is the one model built without a centre, which leaves its objectCenter unset and
        // lets tests cover that case beside the usual one.
        for (std::size_t i = 0; i < catalogue->gpuTypes.size(); ++i)
            catalogue->gpuTypes[i].prefab = model("gpu" + std::to_string(i), i != 1);
        for (std::size_t i = 0; i < catalogue->powerSupplyTypes.size(); ++i)
            catalogue->powerSupplyTypes[i].prefab = model("psu" + std::to_string(i), true);
        for (std::size_t i = 0; i < catalogue->coolingTypes.size(); ++i)
            catalogue->coolingTypes[i].prefab = model("cool" + std::to_string(i), true);
        catalogue->batteryPrefab = model("battery", true);

        GameObject* room = GameObject::Create("Room", managers);
        std::vector<engine::Ref<GameObject>>* anchorLists[] = {&rig->gpuAnchors, &rig->powerSupplyAnchors,
                                                               &rig->coolingAnchors, &rig->batteryAnchors};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 6; ++i) {
                // The local position spells out the anchor's place: x is the kind and y the slot,
                // so slot 4 of the coolers is at (2, 4, 20).
                GameObject* anchor = GameObject::Create("Anchor", room);
                anchor->transform.localPosition = {static_cast<float>(k), static_cast<float>(i), 20.0f};
                // Battery anchors get their model here, active in slots 0 to 2 and inactive in 3
                // to 5. The other kinds' anchors start empty.
                if (k == 3) Instantiate(catalogue->batteryPrefab.Get(), anchor)->SetActive(i <= 2);
                anchorLists[k]->push_back(anchor);
            }

        GameObject* canvas = GameObject::Create("Canvas", managers);
        // These four tables list the rig's fields in Kind order, so one index k picks matching
        // parts in all of them. An entry out of order would hook one kind's cards to another
        // kind's screen.
        engine::Ref<GameObject>* cardParents[] = {&rig->gpuScrollParent, &rig->powerSupplyScrollParent,
                                                  &rig->coolingScrollParent};
        engine::Ref<GameObject>* screenFields[] = {&rig->gpuUpgradeScreen, &rig->powerSupplyUpgradeScreen,
                                                   &rig->coolingUpgradeScreen};
        engine::Ref<GameObject>* entryParents[] = {&rig->gpuUpgradeScrollParent, &rig->powerSupplyUpgradeScrollParent,
                                                   &rig->coolingUpgradeScrollParent};
        engine::Ref<engine::Image>* barFields[] = {&rig->gpuUsageBar, &rig->powerUsageBar, &rig->coolingUsageBar};
        for (int k = 0; k < 3; ++k) {
            const auto kind = static_cast<Kind>(k);
            cardLists[k] = GameObject::Create("Cards", canvas);
            BuildSlotCardTemplate(cardLists[k], kind);
            *cardParents[k] = cardLists[k];
            screens[k] = BuildUpgradeScreen(canvas, kind);
            *screenFields[k] = screens[k].screen;
            *entryParents[k] = screens[k].entryParent;
            bars[k] = GameObject::Create("Bar", canvas)->AddComponent<engine::Image>();
            *barFields[k] = bars[k];
        }

        turntable = GameObject::Create("Turntable", room);
        rig->inspectAnchor = turntable;
        controls = BuildInspectorControls(canvas);
        rig->inspectUI = controls.inspectUI;
        rig->stopInspectButton = controls.stopInspectButton;
        volume = GameObject::Create("Volume", room)->AddComponent<engine::PostProcessVolume>();
        rig->inspectVolume = volume;
        energyButton = GameObject::Create("EnergyButton", canvas);
        this->ui->energyButton = energyButton->AddComponent<EnergyButton>();

        camera = GameObject::Create("Camera", room)->AddComponent<engine::Camera>();
        for (int k = 0; k < 4; ++k) {
            racks[k] = GameObject::Create("Rack", room);
            // Spreads the racks over x = -3, -1, 1 and 3. The camera has the same parent and no
            // offset, so the row is centred on it.
            racks[k]->transform.localPosition = {2.0f * static_cast<float>(k) - 3.0f, 0.0f, 10.0f};
            racks[k]->AddComponent<engine::BoxCollider>();
            racks[k]->AddComponent<InspectionRack>()->equipmentType = k;
        }
        station = GameObject::Create("Station", room);
        // Three units above the row of racks, so that a tap on the station and a tap on a rack aim
        // at different points.
        station->transform.localPosition = {0.0f, 3.0f, 10.0f};
        station->AddComponent<engine::BoxCollider>();
        station->AddComponent<CraftingRack>()->craftingIndex = 2;
    }
    // Child 0 is the template, so slot 0's card is child 1. The rig must have filled the list
    // first. Entry below counts the same way.
    GameObject* Card(Kind kind, int slot) const { return cardLists[static_cast<int>(kind)]->GetChild(slot + 1); }
    GameObject* Entry(Kind kind, int t) const { return screens[static_cast<int>(kind)].entryParent->GetChild(t + 1); }
    // Where the parts of a kind's slot cards and upgrade entries are.
    static equipment_layout::SlotCard CardParts(Kind kind) { return equipment_layout::SlotCardOf(kind); }
    static equipment_layout::UpgradeEntry EntryParts(Kind kind) { return equipment_layout::UpgradeEntryOf(kind); }
    static std::string TextAt(const GameObject* root, const ChildPath& path) {
        const GameObject* o = root ? path.In(root) : nullptr;
        const auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Returns null when a part is missing. Callers that go straight on to onClick or interactable
    // rely on the path being right.
    static engine::Button* ButtonAt(const GameObject* root, const ChildPath& path) {
        const GameObject* o = root ? path.In(root) : nullptr;
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // Parts of other views (the inspector's controls), by their "a/b" path.
    static engine::Button* ButtonAt(const GameObject* root, const std::string& path) {
        const GameObject* o = root ? root->ChildAt(path) : nullptr;
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // The model on rack slot `slot`'s anchor, or null.
    GameObject* Model(const std::vector<engine::Ref<GameObject>>& anchors, int slot) const {
        // The slot must be within the list, 0 to 5 here, as the index isn't checked.
        return anchors[slot]->GetChild(0);
    }
    static std::string ModelID(const GameObject* model) {
        const auto* e = model ? model->GetComponent<Equipment>() : nullptr;
        return e ? e->uniqueEquipmentID : "<none>";
    }
    // Taps the room where `object` stands.
    void TapRoom(const GameObject* object) {
        // Projects the object's origin to a pixel and passes that to the rig, which casts back
        // into the room. The object needs a collider around its origin, with no other collider
        // nearer along that line.
        const glm::vec3 p = camera->WorldToScreenPoint(object->transform.position());
        rig->RaycastInspectEquipment({p.x, p.y});
    }
};
