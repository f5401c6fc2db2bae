#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// On every equipment model template (cards, supplies, coolers, the battery).
// A placed model counts as showing a template when their IDs are equal.
class Equipment : public engine::Behaviour<Equipment> {
public:
    std::string uniqueEquipmentID;
    // The model's foot point: the crafter seats the model by it, and the
    // inspector centres on it when `objectCenter` is empty.
    engine::Ref<engine::GameObject> bottomCenter;
    // The model's visual centre; may be empty.
    engine::Ref<engine::GameObject> objectCenter;

    // Gives a template without an ID a fresh random one. For the scene's
    // author (the content builder), never called while the game runs, so an
    // ID never changes in play.
    void OnValidate();

    // A random UUID: 32 lowercase hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewUUID();
};
