#include "platform/gui/ContentSizeFitter.h"

#include "platform/gui/LayoutGroup.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace engine {

void ContentSizeFitter::Update() {
    // A group on the same object runs the layout, this fitter included.
    if (const auto* g = GetComponent<HorizontalOrVerticalLayoutGroup>(); g && g->isActiveAndEnabled()) return;
    if (!LayoutRebuilder::IsDrivenFromAbove(gameObject()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(gameObject()));
}

}  // namespace engine
