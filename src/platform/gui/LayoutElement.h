#pragma once
#include "platform/scene/Component.h"

namespace engine {

// Sizes a child asks of the layout group above it, in the parent's units;
// a value below 0 is unset (the child's own layout group decides, else 0).
// ignoreLayout takes the child out of the group: it keeps its own rectangle.
class LayoutElement final : public Behaviour<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;  // share of the space left over
    float flexibleHeight = -1.0f;
};

}  // namespace engine
