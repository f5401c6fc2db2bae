#pragma once
#include <cstdint>
#include <map>

#include "platform/Screen.h"

union SDL_Event;

namespace engine {

// Turns SDL's events into engine::Input: the mouse as the one-finger
// pointer, its wheel as a pinch, touch-screen fingers as real multi-touch,
// keys, committed text and the input method's composition. Touches that SDL also reports as mouse
// events (and the mouse reported as touches) are dropped, so one tap is one
// pointer press.
//
// The game is shown in a part of the window (the viewport, see
// Screen::PortraitViewport). Input's positions are drawable pixels with y up,
// counted from the viewport's bottom-left corner; a press that starts outside
// it, on the bars, is not passed on, nor are its moves and release.
class SdlInput {
public:
    // Window size in screen coordinates, the drawable size in pixels and the
    // viewport in drawable pixels.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight, const PixelRect& viewport);
    // True when the event was input (and has been handed on).
    bool Handle(const SDL_Event& event);
    // Starts or stops SDL's text input to follow the focused input field.
    void SyncTextInput();
    // Lifts every finger (focus lost: the fingers' ups would never arrive).
    void CancelAll();

private:
    // Drawable pixels with y up, from the drawable's bottom-left corner.
    float PixelX(float windowX) const;
    float PixelY(float windowY) const;
    int FingerId(std::int64_t sdlFinger, bool create);

    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    PixelRect viewport_{0, 0, 1, 1};
    unsigned ignoredButtons_ = 0;  // mouse buttons pressed on a bar, by bit
    std::map<std::int64_t, int> fingers_;
    bool textInputOn_ = false;
    float textRect_[4] = {0, 0, 0, 0};
};

}  // namespace engine
