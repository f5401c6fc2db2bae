#pragma once
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace engine {

class FontLibrary;
class GlRenderer;
class SdlInput;

// The real host: a resizable portrait window with an OpenGL context, the
// frame loop, input, sound, haptics, the save folders and the system locale.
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
        // Writes the window's pixels to this PNG after `screenshotFrame` frames.
        std::string screenshotPath;
        int screenshotFrame = 1;
        bool hidden = false;
        bool audio = true;
        // Simulated notch and home-indicator insets in pixels; below 0: from
        // the environment variable QUERNHOLD_SAFE_AREA ("top,bottom"), else none.
        float insetTop = -1.0f, insetBottom = -1.0f;
    };

    static constexpr const char* kSafeAreaVariable = "QUERNHOLD_SAFE_AREA";

    SdlHost();
    explicit SdlHost(Options options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens everything, builds the scene and runs frames until the window is
    // closed, the game quits or the frame count is reached. 0 on success;
    // on a start-up failure the reason is logged as an error.
    int Run(World::Builder builder);

    // Start-up: folders and preferences, locale, fonts, window and context,
    // renderer, sound, haptics. False with the reason in error().
    bool Open();
    void Load(World::Builder builder);
    // One frame: events, the game's tick, drawing, presenting, pacing.
    // False once the host should stop.
    bool Frame();

    // The next frame's image is kept (RGBA, rows from the top).
    void CaptureNextFrame() { captureNext_ = true; }
    const std::vector<std::uint8_t>& capture() const { return capture_; }
    bool SaveCapture(const std::string& path) const;
    // Changes the window size (as the player dragging its border would).
    void Resize(int width, int height);

    const std::string& error() const { return error_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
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
    void ApplySafeArea();
    void SetupStorageAndLocale();
    void SetupHaptics();
    void HandleEvents();
    void SetFocused(bool focused);
    void SetPaused(bool paused);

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
    bool paused_ = false;
    bool quitNotified_ = false;
    static volatile std::sig_atomic_t stopRequested_;
    bool captureNext_ = false;
    int swapInterval_ = -2;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    long frames_ = 0;
    std::uint64_t lastCounter_ = 0;
    std::vector<std::uint8_t> capture_;
    int captureWidth_ = 0, captureHeight_ = 0;
};

}  // namespace engine
