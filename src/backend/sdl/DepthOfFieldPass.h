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
    // Pixels blurred by no more than this radius (pixels) stay wholly sharp.
    static constexpr float kSharpRadius = 0.5f;

    bool Init(std::string& error);
    // Whether the settings blur any pixel of a `screenHeight` tall view by
    // enough to show: the mix keeps a pixel wholly sharp up to half a pixel
    // of radius, so below that the pass would change nothing.
    static bool Visible(const DepthOfField& settings, const Camera& camera, int screenHeight);
    // Reads `room` (colour and depth) and writes the result, at the room's
    // size, into `viewport` of `targetFramebuffer` (its size is the room's).
    void Apply(const GlTarget& room, const Camera& camera, const DepthOfField& settings, unsigned targetFramebuffer,
               const Viewport& viewport);

private:
    void SetCommon(const GlProgram& p, const Camera& camera, const DepthOfField& s, int screenHeight) const;
    GlProgram blur_, composite_;
    GlTarget horizontal_, vertical_;
    unsigned vao_ = 0;
};

}  // namespace engine
