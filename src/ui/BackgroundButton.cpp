/*
 * Turns pointer events on the room into panning, inspecting or tapping. OnPointerDown resets the
 * gesture, OnDrag moves the camera anchor or, with the inspector open, hands the motion to
 * EquipmentManager, and OnPointerUp counts a short gesture as a tap. Between drags Update lets the
 * anchor glide on with the last drag's velocity while pulling it back to its local origin. It also
 * counts down to the next bonus light, which Tap rewards through UIManager.
 */
#include "ui/BackgroundButton.h"

#include <algorithm>

#include "economy/EquipmentManager.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/gui/EventSystem.h"
#include "platform/render/Physics.h"
#include "platform/scene/Time.h"
#include "ui/Babysitter.h"
#include "ui/UIManager.h"
#include "ui/WarningLight.h"

namespace {
// A true result also tells the callers that the instance exists, so they use it without another
// null check.
bool Inspecting() { return EquipmentManager::instance && EquipmentManager::instance->IsInspecting(); }
}  // namespace

BackgroundButton::BackgroundButton() : dragSpeed(0.00042f), returnSpeed(5.0f), inertiaDamp(0.7f) {}

void BackgroundButton::Pinch(glm::vec2& midpoint, float& distance) {
    const glm::vec2 a = engine::Input::GetTouch(0).position;
    const glm::vec2 b = engine::Input::GetTouch(1).position;
    midpoint = (a + b) * 0.5f;
    distance = glm::distance(a, b);
}

void BackgroundButton::OnPointerDown(engine::PointerEventData& e) {
    isDragging = true;
    lastPointerPosition = e.position;
    totalDragDistance = 0.0f;
    // Without this, a press that never drags would resume the old glide on release.
    velocity = glm::vec2(0.0f);
    // Gives the first two-finger drag event a starting point; otherwise its change would be
    // measured from an earlier pinch.
    if (Inspecting() && engine::Input::touchCount() == 2) Pinch(lastPinchMidpoint, previousPinchDistance);
}

void BackgroundButton::OnDrag(engine::PointerEventData& e) {
    if (Inspecting()) {
        if (engine::Input::touchCount() == 2) {
            glm::vec2 midpoint;
            float distance;
            Pinch(midpoint, distance);
            EquipmentManager::instance->RotateInspector(midpoint.x - lastPinchMidpoint.x,
                                                        midpoint.y - lastPinchMidpoint.y,
                                                        distance - previousPinchDistance);
            lastPinchMidpoint = midpoint;
            previousPinchDistance = distance;
        } else {
            EquipmentManager::instance->RotateInspector(e.delta.x, e.delta.y, 0.0f);
        }
        return;
    }
    // Previous minus current, so the anchor moves against the finger: from x 100 to 150 the step
    // is -50 and the anchor shifts by -0.021.
    glm::vec2 step = lastPointerPosition - e.position;
    // A 300 pixel jump pans like 100; the rest is dropped, as the last position still moves on to
    // the true one.
    if (glm::dot(step, step) > MAX_PAN_STEP * MAX_PAN_STEP) step = glm::normalize(step) * MAX_PAN_STEP;
    lastPointerPosition = e.position;
    // Path length, not distance from the start: 30 pixels out and 30 back make 60, too far for a
    // tap.
    totalDragDistance += glm::length(step);
    const glm::vec2 move = step * dragSpeed;
    if (cameraPanningAnchor) cameraPanningAnchor->transform.localPosition += glm::vec3(move, 0.0f);
    // A frame of no time has no speed to glide with; keep the last one.
    if (engine::Time::deltaTime > 0.0f) velocity = move / engine::Time::deltaTime;
}

void BackgroundButton::OnPointerUp(engine::PointerEventData& e) {
    if (totalDragDistance < TAP_DISTANCE) Tap(e.position);
    isDragging = false;
}

void BackgroundButton::Tap(glm::vec2 position) {
    if (EquipmentManager::instance) EquipmentManager::instance->RaycastInspectEquipment(position);
    const auto hit = engine::Physics::RaycastFromScreen(position);
    if (!hit) return;
    engine::GameObject* object = hit->gameObject();
    WarningLight* light = object ? object->GetComponent<WarningLight>() : nullptr;
    if (!light) return;
    light->StopAll();
    const bool gold = engine::Random::Range(0, 100) < GOLD_CHANCE;
    if (!UIManager::instance) return;
    if (gold) UIManager::instance->ShowerGold(position);
    else UIManager::instance->ShowerCash(position);
}

void BackgroundButton::Start() { warningTimer = engine::Random::Range(MIN_LIGHT_INTERVAL, MAX_LIGHT_INTERVAL); }

void BackgroundButton::Update() {
    if (!isDragging) Glide();
    WheelZoom();
    TickWarningTimer();
}

void BackgroundButton::WheelZoom() {
    const float pinch = engine::Input::pinchDelta();
    if (pinch == 0.0f || !Inspecting()) return;
    // Over a GUI element no pinch could start.
    if (engine::EventSystem* events = engine::EventSystem::current;
        events && events->Raycast(engine::Input::mousePosition()))
        return;
    EquipmentManager::instance->RotateInspector(0.0f, 0.0f, pinch);
}

void BackgroundButton::Glide() {
    if (!cameraPanningAnchor) return;
    const float dt = engine::Time::deltaTime;
    glm::vec3& anchor = cameraPanningAnchor->transform.localPosition;
    anchor += glm::vec3(velocity * dt, 0.0f);
    velocity *= inertiaDamp;
    glm::vec2 p(anchor);
    // At 0.02 seconds the factor is 0.1, so an offset of 1 becomes 0.9. Without the clamp a frame
    // longer than 0.2 seconds would throw the anchor past the origin.
    p += -p * std::clamp(returnSpeed * dt, 0.0f, 1.0f);
    anchor = glm::vec3(p, 0.0f);
}

void BackgroundButton::TickWarningTimer() {
    // During the tutorial the countdown waits where it is.
    if (warningTimer <= 0.0f || (Babysitter::instance && Babysitter::instance->InTutorial())) return;
    warningTimer -= engine::Time::deltaTime;
    if (warningTimer > 0.0f) return;
    // Drawn anew before the spawn, so the countdown goes on even when no light can be made; left
    // at zero or below, it would stop at the check above.
    warningTimer = engine::Random::Range(MIN_LIGHT_INTERVAL, MAX_LIGHT_INTERVAL);
    SpawnWarningLight();
}

void BackgroundButton::SpawnWarningLight() {
    // The empty list is ruled out here because the draw below indexes into it.
    if (!warningLightPrefab || warningLightAnchors.empty()) return;
    engine::GameObject* anchor =
        warningLightAnchors[engine::Random::Range(0, static_cast<int>(warningLightAnchors.size()))].Get();
    if (!anchor) return;
    engine::GameObject* light = engine::Instantiate(warningLightPrefab.Get(), anchor);
    const float x = static_cast<float>(engine::Random::Range(-1, 1));
    const float y = static_cast<float>(engine::Random::Range(-1, 1));
    light->transform.localPosition = {x, y, 0.0f};
    light->SetActive(true);
}
