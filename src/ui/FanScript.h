#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Spins the fan parts of an equipment model about their own z axis.
class FanScript : public engine::Behaviour<FanScript> {
public:
    std::vector<engine::Ref<engine::GameObject>> fans;
    float rotationSpeed = 360.0f;  // degrees per second, turned in the negative sense

    void Update() override;
};
