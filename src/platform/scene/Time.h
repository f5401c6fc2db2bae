#pragma once

namespace engine {

// Frame timing as the game sees it; set by the World at the start of every frame.
class Time {
public:
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float deltaTime;          // scaled and capped at kMaxDeltaTime
    static float unscaledDeltaTime;  // as the host measured it
    static float time;               // game time since start: the sum of deltaTime
    static float unscaledTime;
    static float timeScale;
    static long frameCount;
};

class Application {
public:
    // Frames per second the host aims for; 0 or less: as fast as the display allows.
    static int targetFrameRate;
    static bool isFocused;
    static bool isPaused;  // in the background: minimized or hidden
    static void Quit();
    static bool quitRequested;
};

}  // namespace engine
