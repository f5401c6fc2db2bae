#include "crafting/ArmAnimator.h"

namespace {

void Trigger(const engine::Ref<engine::Animator>& arm, const char* trigger) {
    if (arm) arm->SetTrigger(trigger);
}

}  // namespace

// Neighbouring arms take opposite strokes so the station never moves in lockstep.
void ArmAnimator::SetArms(bool isActive) {
    if (isActive) {
        Trigger(arm1, "Arm2");
        Trigger(arm2, "Arm1");
        Trigger(arm3, "Arm1");
        Trigger(arm4, "Arm2");
    } else {
        for (auto* arm : {&arm1, &arm2, &arm3, &arm4}) Trigger(*arm, "Idle");
    }
}
