#pragma once
#include <glm/glm.hpp>

#include "platform/gui/Text.h"
#include "platform/scene/Component.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object in a column (VerticalLayoutGroup,
// top to bottom) or a row (HorizontalLayoutGroup, left to right), in sibling
// order, `spacing` apart, inside `padding`. Along each axis a child either
// keeps its own size (childControlWidth/Height false) or gets its min or
// preferred size from its LayoutElement or own layout group
// (childControl... true), growing into the space left when
// childForceExpand... is set or it is flexible. childAlignment places the
// block when it is smaller than the rectangle.
//
// Layouts run every frame (from the top-most group or fitter of a tree) and
// at once through LayoutRebuilder::ForceRebuildLayoutImmediate. The group
// sets each child's anchors to its top-left corner, its anchored position
// and its sizeDelta.
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool isVertical() const { return vertical_; }
    // What the group asks of its own parent, along an axis (0 x, 1 y), from the last layout.
    float minSize(int axis) const { return min_[axis]; }
    float preferredSize(int axis) const { return preferred_[axis]; }
    float flexibleSize(int axis) const { return flexible_[axis]; }

    // Written by the layout's measuring pass.
    void SetMeasured(int axis, float min, float preferred, float flexible) {
        min_[axis] = min;
        preferred_[axis] = preferred;
        flexible_[axis] = flexible;
    }

    void Update() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    glm::vec2 min_{0.0f}, preferred_{0.0f}, flexible_{0.0f};
};

class VerticalLayoutGroup final : public Behaviour<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Behaviour(true) {}
};

class HorizontalLayoutGroup final : public Behaviour<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : Behaviour(false) {}
};

}  // namespace engine
