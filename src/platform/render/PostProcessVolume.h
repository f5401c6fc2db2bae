#pragma once
#include "platform/render/DepthOfField.h"
#include "platform/scene/Component.h"

namespace engine {

// Screen effects applied to the camera that draws the room. The one that
// applies is Current(): the first enabled volume on an active object in
// scene order; without one nothing is applied.
class PostProcessVolume : public Behaviour<PostProcessVolume> {
public:
    DepthOfField depthOfField;

    static PostProcessVolume* Current();
};

}  // namespace engine
