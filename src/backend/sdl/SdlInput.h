#pragma once
#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

// Turns SDL's events into engine::Input: the mouse as the one-finger
// pointer, touch-screen fingers as real multi-touch, keys, committed text and
// the input method's composition. Touches that SDL also reports as mouse
// events (and the mouse reported as touches) are dropped, so one tap is one
// pointer press.
class SdlInput {
public:
    // Window size in screen coordinates and the drawable size in pixels;
    // Input's positions are drawable pixels with y up.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was input (and has been handed on).
    bool Handle(const SDL_Event& event);
    // Starts or stops SDL's text input to follow the focused input field.
    void SyncTextInput();
    // Lifts every finger (focus lost: the fingers' ups would never arrive).
    void CancelAll();

private:
    float PixelX(float windowX) const;
    float PixelY(float windowY) const;
    int FingerId(std::int64_t sdlFinger, bool create);

    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    std::map<std::int64_t, int> fingers_;
    bool textInputOn_ = false;
    float textRect_[4] = {0, 0, 0, 0};
};

}  // namespace engine
