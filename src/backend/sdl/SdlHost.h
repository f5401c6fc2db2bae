#pragma once
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/scene/World.h"

union SDL_Event;

namespace engine {

class FontLibrary;
class GlRenderer;
class SdlInput;

// The real host: a resizable window with an OpenGL context, the frame loop,
// input, sound, haptics, the save folders and the system locale. The game
// is shown in the window's portrait viewport (Screen::PortraitViewport), with
// plain bars beside or above and below it; the game's screen, its input and
// the host's screenshots are that viewport. While the window is minimized or
// hidden nothing is drawn and the game does not tick (see Frame).
// The game's main builds its scene through Run; tests drive it frame by
// frame with Open, Load and Frame.
class SdlHost {
public:
    struct Options {
        int width = 540, height = 1170;  // window size (screen coordinates)
        std::string title = "Quernhold";
        // Stop after this many frames (0: run until the window is closed).
        int frames = 0;
        // Above 0: every frame advances the game by this much and the loop
        // does not wait (reproducible runs and benchmarks).
        float fixedDeltaTime = 0.0f;
        // Writes the game's viewport to this PNG after `screenshotFrame` frames.
        std::string screenshotPath;
        int screenshotFrame = 1;
        bool hidden = false;
        bool audio = true;
        // Simulated notch and home-indicator insets in pixels; below 0: from
        // the environment variable QUERNHOLD_SAFE_AREA ("top,bottom"), else none.
        float insetTop = -1.0f, insetBottom = -1.0f;
    };

    static constexpr const char* kSafeAreaVariable = "QUERNHOLD_SAFE_AREA";
    // The smallest window (screen coordinates) in which the game stays readable.
    static constexpr int kMinWidth = 270, kMinHeight = 480;

    SdlHost();
    explicit SdlHost(Options options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens everything, builds the scene and runs frames until the window is
    // closed, the game quits or the frame count is reached. 0 on success;
    // on a failure (Open's, or an exception from the builder or a frame) the
    // reason is logged as an error, kept in error(), and the result is 1.
    int Run(World::Builder builder);

    // Start-up: folders and preferences, locale, fonts, window and context,
    // renderer, sound, haptics. False with the reason in error(); every step
    // of it reports the same way.
    bool Open();
    void Load(World::Builder builder);
    // One frame: events, the game's tick, drawing, presenting, pacing.
    // In the background it only waits a while for events: no tick, no drawing.
    // False once the host should stop.
    bool Frame();

    // The next frame's image is kept: the whole window, bars included (RGBA,
    // rows from the top, pixelWidth() x pixelHeight()).
    void CaptureNextFrame() { captureNext_ = true; }
    const std::vector<std::uint8_t>& capture() const { return capture_; }
    // Where the game's viewport was in the kept image (origin bottom-left).
    const PixelRect& captureViewport() const { return captureView_; }
    // Writes the game's viewport of the kept image as a PNG.
    bool SaveCapture(const std::string& path) const;
    // Changes the window size (as the player dragging its border would).
    void Resize(int width, int height);

    const std::string& error() const { return error_; }
    // The drawable, in pixels, and the game's viewport in it.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const PixelRect& viewport() const { return viewport_; }
    // Minimized or hidden by the window system.
    bool inBackground() const { return background_; }
    long frameCount() const { return frames_; }
    GlRenderer* renderer() { return renderer_.get(); }
    FontLibrary& fonts() { return *fonts_; }
    // SDL's id of the window, for tests that push events to it.
    std::uint32_t windowId() const;

    // Asks the running host to stop after the current frame, as closing the
    // window does. Safe to call from a signal handler.
    static void RequestStop() { stopRequested_ = 1; }

private:
    void Close();
    void UpdateSize();
    bool SizeChanged() const;
    void ApplySafeArea();
    void SetupStorageAndLocale();
    void SetupHaptics();
    void HandleEvents();
    void HandleEvent(const SDL_Event& event);
    void SetFocused(bool focused);
    void SetBackground(bool background);
    // The kept image's viewport, rows from the top or from the bottom.
    std::vector<std::uint8_t> CaptureViewportRows(bool bottomFirst) const;

    Options options_;
    std::string error_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<GlRenderer> renderer_;
    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    void* haptic_ = nullptr;   // SDL_Haptic
    bool sdlStarted_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool background_ = false;
    bool resumed_ = true;  // the next frame is the first after the start or a return
    bool quitNotified_ = false;
    static volatile std::sig_atomic_t stopRequested_;
    bool captureNext_ = false;
    int swapInterval_ = -2;
    int windowWidth_ = 0, windowHeight_ = 0, pixelWidth_ = 0, pixelHeight_ = 0;
    PixelRect viewport_;
    long frames_ = 0;
    std::uint64_t lastCounter_ = 0;
    std::vector<std::uint8_t> capture_;
    int captureWidth_ = 0, captureHeight_ = 0;
    PixelRect captureView_;
};

}  // namespace engine
