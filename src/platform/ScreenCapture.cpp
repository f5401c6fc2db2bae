/*
 * Keeps the one installed capture object in a function-local static that starts as a do-nothing
 * implementation, so Current() can dereference it before any host has called Install().
 */
#include "platform/ScreenCapture.h"

namespace engine {
namespace {

class NoScreenCapture final : public ScreenCapture {
public:
    bool ReadLastFrame(Texture2D&) override { return false; }
    std::string EncodePng(const Texture2D&) override { return {}; }
};

std::unique_ptr<ScreenCapture>& Installed() {
    static std::unique_ptr<ScreenCapture> c = std::make_unique<NoScreenCapture>();
    return c;
}

}  // namespace

ScreenCapture& ScreenCapture::Current() { return *Installed(); }

void ScreenCapture::Install(std::unique_ptr<ScreenCapture> capture) {
    // The previous capture is destroyed here, so references obtained earlier from Current() must
    // not be kept.
    Installed() = capture ? std::move(capture) : std::make_unique<NoScreenCapture>();
}

}  // namespace engine
