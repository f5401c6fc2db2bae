/*
 * Finds the volume in effect by scanning the scene anew on each call, caching nothing.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/render/SceneQuery.h"

namespace engine {

PostProcessVolume* PostProcessVolume::Current() {
    for (PostProcessVolume* v : ActiveComponentsInScene<PostProcessVolume>())
        if (v->enabled()) return v;
    return nullptr;
}

}  // namespace engine
