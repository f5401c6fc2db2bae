#pragma once
#include "platform/scene/Component.h"

// On a rack's collider in the room: a tap on it opens the inspector on this
// kind (0 cards, 1 power supplies, 2 coolers, 3 batteries).
class InspectionRack : public engine::Behaviour<InspectionRack> {
public:
    int equipmentType = 0;  // set with the room
};
