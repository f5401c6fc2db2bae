#pragma once
// The rig scene with the crafter's view: the slot buttons and panel of the
// Crafting tab on a canvas of screen pixels, five stations with arms, and a
// small model template for every catalogue entry.
#include <string>
#include <vector>

#include "content/CrafterContent.h"
#include "crafting/ArmAnimator.h"
#include "crafting/CraftingButton.h"
#include "economy/Equipment.h"
#include "economy/RigFixture.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "ui/FanScript.h"

// Records, every frame after the managers' step, how many objects anchor 0
// holds, those waiting for the end of the frame included: one per rebuild of
// the crafter in that frame, beside the last frame's model.
class AnchorProbe : public engine::Behaviour<AnchorProbe> {
public:
    engine::Ref<engine::GameObject> anchor;
    std::vector<int> counts;
    void Update() override { counts.push_back(anchor ? anchor->childCount() : -1); }
};

class CrafterTest : public RigTest {
protected:
    using Kind = CraftingManager::CraftingEquipment;

    engine::GameObject* crafterModel = nullptr;
    engine::GameObject* slotButtons = nullptr;
    AnchorProbe* probe = nullptr;

    void SetUp() override {
        extraScene = [this](engine::GameObject* managers) {
            using engine::GameObject;
            auto* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            slotButtons = Stretched("SlotButtons", canvas, {0.0f, 0.1f}, {1.0f, 0.2f});
            BuildCraftingSlotButtons(slotButtons, crafter);
            BuildCraftPanel(Stretched("Panel", canvas, {0.0f, 0.2f}, {1.0f, 0.4f}), crafter);

            crafterModel = GameObject::Create("Crafter", managers);
            crafterModel->SetActive(false);
            crafter->premiumCrafter = crafterModel;
            for (int i = 0; i < 5; ++i)
                crafter->premiumArmAnimators.emplace_back(
                    BuildCrafterArms(GameObject::Create("Station", crafterModel)));

            GameObject* templates = GameObject::Create("Templates", managers);
            auto attach = [&](auto& entries, const std::string& kind) {
                for (std::size_t k = 0; k < entries.size(); ++k)
                    entries[k].prefab = Template(templates, kind + std::to_string(k));
            };
            attach(catalogue->gpuTypes, "gpu");
            attach(catalogue->powerSupplyTypes, "supply");
            attach(catalogue->coolingTypes, "cooler");

            probe = managers->AddComponent<AnchorProbe>();
            probe->anchor = crafter->premiumCraftingAnchors[0];
        };
        Build();
        host.Step(0.01f);
    }

    static engine::GameObject* Stretched(const char* name, engine::GameObject* parent, glm::vec2 min, glm::vec2 max) {
        auto* o = engine::GameObject::Create(name, parent);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetAnchors(min, max);
        rect->sizeDelta = {0.0f, 0.0f};
        return o;
    }

    // A hidden model whose foot point is turned, raised and scaled, with a fan.
    static engine::GameObject* Template(engine::GameObject* parent, const std::string& id) {
        auto* root = engine::GameObject::Create(id, parent);
        auto* equipment = root->AddComponent<Equipment>();
        equipment->uniqueEquipmentID = id;
        auto* foot = engine::GameObject::Create("BottomCenter", root);
        foot->transform.localPosition = {0.0f, -0.8f, 0.2f};
        foot->transform.SetLocalEulerAngles({0.0f, -35.0f, 0.0f});
        foot->transform.localScale = glm::vec3(0.04f);
        equipment->bottomCenter = foot;
        root->AddComponent<FanScript>()->fans.emplace_back(engine::GameObject::Create("Rotor", root));
        root->SetActive(false);
        return root;
    }

    CraftingButton* Button(int slot) const { return crafter->craftingButtons[slot]; }
    float& TimeOf(int slot) const { return (*crafter->CraftingTimes())[slot]; }
    // Crafting slot `slot` left with `secondsLeft` of its `total`.
    void Leave(int slot, float total, float secondsLeft) const {
        (*crafter->MaxCraftingTimes())[slot] = total;
        TimeOf(slot) = total - secondsLeft;
    }
    // The models standing on a station's anchor, leaving ones not counted.
    static std::vector<engine::GameObject*> Seated(engine::GameObject* anchor) {
        std::vector<engine::GameObject*> out;
        for (int c = 0; c < anchor->childCount(); ++c)
            if (!anchor->GetChild(c)->IsDestroying()) out.push_back(anchor->GetChild(c));
        return out;
    }
};
