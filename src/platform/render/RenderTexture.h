#pragma once
#include <cstdint>
#include <vector>

#include "platform/gui/Color.h"

namespace engine {

class Texture2D;

// An off-screen image a camera renders into (Camera::targetTexture). The
// renderer writes its colour into `pixels` after drawing; the depth buffer
// is the renderer's own. Pixels are RGBA, 8 bits per channel, bottom row
// first, pixel (x, y) at index 4 * (y * width + x).
class RenderTexture {
public:
    // Sizes below 0 are taken as 0 (an empty image).
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Every pixel set to `color` (channels clamped to 0 to 1).
    void Fill(const Color& color);
    // Copies the whole image into `into`, resizing it to match, and applies it.
    void ReadPixels(Texture2D& into) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
