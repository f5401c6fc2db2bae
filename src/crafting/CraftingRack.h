#pragma once
#include "platform/scene/Component.h"

// On the collider of a crafter station: a tap on the station in the room
// selects this crafting slot.
class CraftingRack : public engine::Behaviour<CraftingRack> {
public:
    int craftingIndex = 0;  // set by the room builder, station by station
};
