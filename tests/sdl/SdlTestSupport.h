#pragma once
// What the window tests share: a host on the test scene and pixel reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "backend/sdl/SdlHost.h"
#include "platform/Screen.h"
#include "sdl/TestScene.h"

namespace qhtest {

struct Rgb {
    int r, g, b;
};

inline Rgb ToRgb(Color c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

inline int Distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Where test output (screenshots to look at) goes: the build folder.
inline std::string OutPath(const std::string& name) {
    const char* dir = std::getenv("QH_SDL_TEST_OUT");  // set by TestEnvironment.cpp
    return std::string(dir ? dir : ".") + "/" + name;
}

// A test window, run with fixed frame times and no sound. It stays hidden,
// so the windows of tests running at the same time cannot take its focus
// (a focus loss lifts every finger and would cut a test's tap short).
inline SdlHost::Options TestWindow(int width, int height) {
    SdlHost::Options o;
    o.width = width;
    o.height = height;
    o.fixedDeltaTime = 1.0f / 60.0f;
    o.audio = false;
    o.hidden = true;
    return o;
}

// The pointer events an element receives.
class Recorder : public Behaviour<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A test window on the test scene.
class SceneHost {
public:
    explicit SceneHost(int width = 540, int height = 1170)
        : host(std::make_unique<SdlHost>(TestWindow(width, height))) {}
    bool Open() {
        if (!host->Open()) return false;
        host->Load(scene.Builder());
        Frames(20);
        scene.scroll->SetVerticalNormalizedPosition(0.5f);
        Frames(2);
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame();
    }
    // Draws one more frame and keeps it.
    void Capture() {
        host->CaptureNextFrame();
        host->Frame();
    }
    // The captured pixel at a screen point (pixels, origin bottom-left).
    Rgb At(int x, int y) const {
        const auto& c = host->capture();
        const int w = host->pixelWidth(), h = host->pixelHeight();
        const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {c[i], c[i + 1], c[i + 2]};
    }
    int width() const { return host->pixelWidth(); }
    int height() const { return host->pixelHeight(); }

    TestScene scene;
    std::unique_ptr<SdlHost> host;
};

}  // namespace qhtest
