/*
 * Puts a finger-count check in front of the base scroll view's drag handling. Update records how
 * many fingers began the gesture; the three drag handlers then ask Accept, which on a handheld
 * also overwrites the event's position with the fingers' mean before the base class sees it.
 */
#include "ui/BetterScrollRect.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Screen.h"

using engine::Input;

glm::vec2 BetterScrollRect::MultiTouchPosition() const {
    const int count = std::min(Input::touchCount(), maximumTouchCount);
    // With no finger down the division below would be by zero, so the origin is returned.
    if (count <= 0) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (int i = 0; i < count; ++i) sum += Input::GetTouch(i).position;
    return sum / static_cast<float>(count);
}

void BetterScrollRect::Update() {
    if (engine::Screen::deviceType() == engine::DeviceType::Handheld) {
        // The count of the gesture's first frame holds until every finger is up.
        if (Input::touchCount() == 0) initialTouchCount = 0;
        else if (initialTouchCount == 0) initialTouchCount = Input::touchCount();
    }
    ScrollRect::Update();
}

bool BetterScrollRect::Accept(engine::PointerEventData& e, bool checkInitialCount) const {
    switch (engine::Screen::deviceType()) {
        case engine::DeviceType::Desktop: return true;
        case engine::DeviceType::Handheld: {
            const int touches = Input::touchCount();
            if (touches < minimumTouchCount) return false;
            if (checkInitialCount && touches != initialTouchCount) return false;
            e.position = MultiTouchPosition();
            return true;
        }
        default: return false;
    }
}

void BetterScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    if (Accept(e, true)) ScrollRect::OnBeginDrag(e);
}

void BetterScrollRect::OnDrag(engine::PointerEventData& e) {
    if (Accept(e, true)) ScrollRect::OnDrag(e);
}

void BetterScrollRect::OnEndDrag(engine::PointerEventData& e) {
    // The end skips the comparison with the first count, so a drag can still finish after a finger
    // was added; the minimum count still applies.
    if (Accept(e, false)) ScrollRect::OnEndDrag(e);
}
