/*
 * Each frame, lays out the tree below this group unless its parent's active group drives it.
 */
#include "platform/gui/LayoutGroup.h"

#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Update() {
    if (!LayoutRebuilder::IsDrivenFromAbove(gameObject()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(gameObject()));
}

}  // namespace engine
