#pragma once
#include "platform/scene/Component.h"

namespace engine {

// Sizes its own rectangle to what its layout group (or LayoutElement) asks
// for, along each axis with a fit other than Unconstrained; it grows away
// from the pivot (a list with its pivot at the top grows downwards).
class ContentSizeFitter final : public Behaviour<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Update() override;
};

}  // namespace engine
