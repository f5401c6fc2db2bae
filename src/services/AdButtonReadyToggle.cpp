/*
 * Disables the button on waking, then copies `RewardedReady()` to it each frame, or false while no
 * `AdmobInit::instance` exists.
 */
#include "services/AdButtonReadyToggle.h"

#include "platform/scene/GameObject.h"
#include "services/AdmobInit.h"

void AdButtonReadyToggle::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->interactable = false;
}

void AdButtonReadyToggle::Update() {
    if (button) button->interactable = AdmobInit::instance && AdmobInit::instance->RewardedReady();
}
