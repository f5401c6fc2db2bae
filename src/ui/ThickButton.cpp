/*
 * Turns pointer down, up and exit into a click. The handlers share the buttonDown flag, which
 * PlaceFace translates into the height of the face.
 */
#include "ui/ThickButton.h"

#include "ui/SoundManager.h"

namespace {
// Heights of the face above the button's base, in the button's units.
constexpr float kFaceDown = 5.0f;
constexpr float kFaceUp = 25.0f;
}  // namespace

void ThickButton::OnPointerDown(engine::PointerEventData&) { buttonDown = true; }

void ThickButton::OnPointerExit(engine::PointerEventData&) { buttonDown = false; }

void ThickButton::OnPointerUp(engine::PointerEventData&) {
    // An exit clears the flag, so a release after sliding off neither sounds nor fires.
    if (buttonDown) {
        if (SoundManager* sound = SoundManager::instance) {
            if (buttonSound.empty()) sound->ButtonSound();
            else sound->PlaySound(buttonSound);
        }
        onClick.Invoke();
    }
    // Cleared after the listeners have run, so they still see the button as down.
    buttonDown = false;
}

void ThickButton::OnEnable() { PlaceFace(); }

void ThickButton::Update() { PlaceFace(); }

void ThickButton::PlaceFace() {
    if (innerButton) innerButton->transform.localPosition = {0.0f, buttonDown ? kFaceDown : kFaceUp, 0.0f};
}
