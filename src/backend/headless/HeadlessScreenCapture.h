#pragma once
#include "platform/ScreenCapture.h"

namespace engine {

// Screen capture without a window: the "last frame" is whatever the test
// put in `lastFrame`, and images encode as valid, uncompressed PNG files.
class HeadlessScreenCapture final : public ScreenCapture {
public:
    // Installs a fresh capture and returns it.
    static HeadlessScreenCapture& Install();

    bool ReadLastFrame(Texture2D& into) override;
    std::string EncodePng(const Texture2D& image) override;

    Texture2D lastFrame;  // empty (0 × 0): no frame yet
};

}  // namespace engine
