#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA image with 8 bits per channel, drawn by materials and GUI images.
// Pixels are stored row by row from the bottom row up (the screen's and GL's
// order: pixel (x, y) with y up is at index 4 * (y * width + x)).
// Code that changes `pixels` calls Apply(), which bumps `version` so a
// renderer knows to upload the image again.
class Texture2D {
public:
    Texture2D() = default;
    // A transparent black image; sizes below 0 are taken as 0.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Changes the size; the pixels become transparent black.
    void Resize(int width, int height);

    std::vector<std::uint8_t> pixels;  // 4 * width * height bytes

    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
