#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/gui/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// The room view's touch input: what lands on no GUI element. A drag pans the
// view, which glides on and springs back once released; with the inspector
// open a drag turns the inspected item and a pinch (or the mouse wheel) zooms
// it. A short touch is a tap on the room: racks, the crafter and bonus
// lights. It also times the bonus lights.
class BackgroundButton : public engine::Behaviour<BackgroundButton>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler {
public:
    // A touch that moved less than this (in pixels) is a tap.
    static constexpr float TAP_DISTANCE = 42.0f;
    // The longest pan step one drag event may make, in pixels.
    static constexpr float MAX_PAN_STEP = 100.0f;
    // Seconds between bonus lights, and the share of gold rewards in 100.
    static constexpr float MIN_LIGHT_INTERVAL = 20.0f;
    static constexpr float MAX_LIGHT_INTERVAL = 70.0f;
    static constexpr int GOLD_CHANCE = 42;

    engine::Ref<engine::GameObject> cameraPanningAnchor;
    engine::Ref<engine::GameObject> warningLightPrefab;
    std::vector<engine::Ref<engine::GameObject>> warningLightAnchors;
    float warningTimer = 0.0f;
    float dragSpeed;
    float returnSpeed;
    float inertiaDamp;
    glm::vec2 lastPointerPosition{0.0f};
    glm::vec2 velocity{0.0f};
    bool isDragging = false;
    float totalDragDistance = 0.0f;
    float previousPinchDistance = 0.0f;
    glm::vec2 lastPinchMidpoint{0.0f};

    BackgroundButton();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Start() override;
    void Update() override;

private:
    void Tap(glm::vec2 position);
    void Glide();
    // The pinch a host makes of the mouse wheel zooms the inspected item as
    // two fingers on the room do.
    void WheelZoom();
    void TickWarningTimer();
    void SpawnWarningLight();
    // The midpoint and distance of the first two touches.
    static void Pinch(glm::vec2& midpoint, float& distance);
};
