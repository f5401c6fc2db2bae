#pragma once
#include <array>
#include <vector>

namespace engine {
class Animator;
class Camera;
class GameObject;
class PostProcessVolume;
}  // namespace engine
class AllUpgrades;
class ArmAnimator;
class Sparkers;

// The room as the game ships it: a small, warmly lit server room at night
// with snow outside the window, three racks (cards, power supplies, coolers)
// with six slot anchors each, the batteries on top of the racks, the crafter
// with its five stations and their robot arms, the inspector's turntable, the
// spark particles and the camera rig.
//
// Layout, in metres: the home camera stands at (-7, 2.05, -9.3) looking along
// +Z at the racks, whose fronts face it at z = -1.4 from a raised floor; the
// crafter stands to the left of the racks, framed by the crafting poses of
// CameraPanning.
struct Room {
    static constexpr int SLOTS = 6;
    static constexpr int STATIONS = 5;
    static constexpr int BATTERIES = 6;

    engine::GameObject* root = nullptr;
    // UIManager writes the rig's world pose; panning moves the pan anchor in
    // it; the camera sits on the pan anchor.
    engine::GameObject* cameraRig = nullptr;
    engine::GameObject* panAnchor = nullptr;
    engine::Camera* camera = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    engine::GameObject* turntable = nullptr;

    // Slot i's anchor is entry i; the rig places its model as the anchor's child 0.
    std::vector<engine::GameObject*> gpuAnchors, powerSupplyAnchors, coolingAnchors;
    // Battery place i, each holding its battery model at child 0 (hidden until owned).
    std::vector<engine::GameObject*> batteryAnchors, batteryModels;
    // The tap targets of the three racks and the battery row, kinds 0 to 3.
    std::array<engine::GameObject*, 4> rackColliders{};

    engine::GameObject* crafter = nullptr;
    std::vector<engine::GameObject*> craftingAnchors;
    std::vector<ArmAnimator*> arms;
    std::vector<engine::GameObject*> stationColliders;

    Sparkers* sparkers = nullptr;
};

// Builds the room as root objects of the scene. `catalogue` gives the battery
// model for the battery places (its templates must be attached already).
Room BuildRoom(const AllUpgrades& catalogue);
