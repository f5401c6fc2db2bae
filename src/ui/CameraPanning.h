#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "platform/scene/Component.h"

// The fixed camera poses of the room: home, the crafter overview and one per
// crafting station. Positions in scene units, rotations as Euler degrees.
class CameraPanning : public engine::Behaviour<CameraPanning> {
public:
    static CameraPanning* instance;

    glm::vec3 normalAngle{0.0f};
    glm::vec3 craftingAngle{0.0f};
    glm::vec3 normalPosition{0.0f};
    glm::vec3 craftingPosition{0.0f};
    std::vector<glm::vec3> premiumLerpOffsets;
    std::vector<glm::vec3> premiumRotationOffsets;

    // Publishes the instance and fixes every pose, whatever the scene holds.
    void Awake() override;
    void OnDestroy() override;
};
