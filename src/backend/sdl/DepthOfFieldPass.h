#pragma once
#include <string>

#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlTarget.h"
#include "platform/render/DepthOfField.h"

namespace engine {

class Camera;

// Blurs the drawn room by each pixel's circle of confusion (the thin-lens
// formula of DepthOfField, from the depth buffer): a horizontal and a
// vertical gather at half resolution, then a mix of the sharp and the
// blurred image by the blur radius. Samples nearer than the pixel count only
// as far as their own blur reaches, so a sharp object does not bleed into
// the blurred background behind it.
class DepthOfFieldPass {
public:
    bool Init(std::string& error);
    // Whether the settings blur anything at all.
    static bool Active(const DepthOfField& settings);
    // Reads `room` (colour and depth) and writes the result, at the room's
    // size, into `targetFramebuffer`.
    void Apply(const GlTarget& room, const Camera& camera, const DepthOfField& settings, unsigned targetFramebuffer);

private:
    void SetCommon(const GlProgram& p, const Camera& camera, const DepthOfField& s, int screenHeight) const;
    GlProgram blur_, composite_;
    GlTarget horizontal_, vertical_;
    unsigned vao_ = 0;
};

}  // namespace engine
