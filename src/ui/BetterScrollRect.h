#pragma once
#include <glm/glm.hpp>

#include "platform/gui/ScrollRect.h"
#include "platform/scene/Component.h"

// A scroll view that on phones follows the mean position of up to two
// fingers, and ignores a drag while the number of fingers differs from the
// number that came down first, so a second finger landing mid-drag does not
// make the list jump.
class BetterScrollRect : public engine::Behaviour<BetterScrollRect, engine::ScrollRect> {
public:
    int minimumTouchCount = 1;  // fewer fingers drive no drag on a phone
    int maximumTouchCount = 2;  // at most this many fingers are averaged
    int initialTouchCount = 0;  // fingers seen in the gesture's first frame; 0 with none down

    // The mean position of the first fingers, up to maximumTouchCount of them.
    glm::vec2 MultiTouchPosition() const;

    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    // Whether the event goes on to the scroll view, with its position replaced on a phone.
    bool Accept(engine::PointerEventData& e, bool checkInitialCount) const;
};
