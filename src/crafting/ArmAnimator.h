#pragma once
#include "platform/render/Animator.h"
#include "platform/scene/Component.h"

// The four robot arms of one crafter station. They work while the station's
// craft runs and rest otherwise; the crafter switches them on every rebuild.
class ArmAnimator : public engine::Behaviour<ArmAnimator> {
public:
    // Set by the crafter content (BuildCrafterArms); each knows the triggers
    // "Arm1", "Arm2" and "Idle".
    engine::Ref<engine::Animator> arm1;
    engine::Ref<engine::Animator> arm2;
    engine::Ref<engine::Animator> arm3;
    engine::Ref<engine::Animator> arm4;

    void SetArms(bool isActive);
};
