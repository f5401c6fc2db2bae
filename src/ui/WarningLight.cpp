/*
 * A countdown in Update flips the light between its phases, while a delayed call set in Start ends
 * it.
 */
#include "ui/WarningLight.h"

#include "platform/render/Collider.h"
#include "platform/scene/Time.h"

void WarningLight::Start() {
    timer = offTime;
    Invoke("StopAll", LIFETIME, [this] { StopAll(); });
}

void WarningLight::Update() {
    timer -= engine::Time::deltaTime;
    if (timer > 0.0f) return;
    isOn = !isOn;
    if (lightObject) lightObject->SetActive(isOn);
    // Overshoot is dropped: a timer at -0.02 still restarts at the full phase length.
    timer = isOn ? onTime : offTime;
}

void WarningLight::StopAll() {
    // The object outlives this call by REMOVE_DELAY, so hits must be cut off here.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    for (auto& particles : lightParticles)
        if (particles) particles->Stop();
    if (light) light->SetEnabled(false);
    engine::Destroy(gameObject(), REMOVE_DELAY);
}
