/*
 * Holds a CPU-side image that can be filled with one colour and copied out to a texture.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/Texture.h"

namespace engine {

// The buffer size comes from the clamped members, not the arguments, so width_ and height_ must
// stay declared before pixels_.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

void RenderTexture::Fill(const Color& color) {
    const float channels[4] = {color.r, color.g, color.b, color.a};
    std::uint8_t rgba[4];
    // Rounds to the nearest byte: 0.5 gives 127.5, which is stored as 128.
    for (int i = 0; i < 4; ++i)
        rgba[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + i);
}

void RenderTexture::ReadPixels(Texture2D& into) const {
    if (into.width() != width_ || into.height() != height_) into.Resize(width_, height_);
    into.pixels = pixels_;
    into.Apply();
}

}  // namespace engine
