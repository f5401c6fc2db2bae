/*
 * Sizes the pixel buffer to four zeroed bytes per pixel and bumps the version on each resize.
 */
#include "platform/Texture.h"

#include <algorithm>

namespace engine {

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Widened before multiplying, so the product is not computed in int.
    pixels.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    Apply();
}

}  // namespace engine
