#pragma once
#include <string>

#include "platform/gui/Color.h"
#include "platform/render/Material.h"

namespace engine {
class GameObject;
}
class AllUpgrades;

// The equipment models, made in code from boxes and cylinders. Every model
// is a template: an object tree with an Equipment component on its root that
// the rig, the crafter and the inspector clone.
//
// Model space: a model stands on its foot point (Equipment.bottomCenter) with
// its front, where the fans are, to +X: the side the inspector's turntable
// shows. The template's own rotation turns the front to -Z, the side a rack
// slot shows to the room. One model unit is a rack anchor's unit (the racks
// scale their anchors to fit). The fans of a model spin with its FanScript.
class Models {
public:
    Models() = delete;

    // How big a model stands on a crafter station: the crafter scales a copy by
    // 2.5 x the foot point's x scale.
    static constexpr float CRAFTER_SCALE = 0.1f;

    // A plain surface of `color`, glowing with `emission` (the room uses them too).
    static engine::Material Surface(engine::Color color, engine::Color emission = engine::Color::black());
    // `c` brightened (k > 1) or darkened (k < 1), alpha kept: trims and glows.
    static engine::Color Scale(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

    // One template per model id of `catalogue` (cards, supplies, coolers and the
    // battery), built hidden under `templates` and set as the entries' `prefab`
    // and the catalogue's `batteryPrefab`. Entries that share an id share a model.
    static void AttachTemplates(AllUpgrades& catalogue, engine::GameObject* templates);

    // Tier is the entry's position in its list (0 the cheapest): later tiers get
    // more fans and brighter trim. `accent` is the entry's picture colour.
    static engine::GameObject* BuildGPU(engine::GameObject* parent, const std::string& id, engine::Color accent,
                                        int tier);
    static engine::GameObject* BuildPowerSupply(engine::GameObject* parent, const std::string& id,
                                                engine::Color accent, int tier);
    static engine::GameObject* BuildCooler(engine::GameObject* parent, const std::string& id, engine::Color accent,
                                           int tier);
    static engine::GameObject* BuildBattery(engine::GameObject* parent, const std::string& id);
};
