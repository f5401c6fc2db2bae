/*
 * Translates SDL events into calls on Input, and carries the game's wish for text entry the other
 * way, back to SDL. Handle converts window or normalised touch positions to drawable pixels with y
 * up, tests presses against the viewport, then subtracts its corner before passing positions on.
 * This relies on the sizes last given to SetWindowSize; until then a 1 by 1 window is assumed.
 * Presses and releases are paired through state kept between events: a map of finger ids and a bit
 * mask of mouse buttons, both emptied by CancelAll.
 */
#include "backend/sdl/SdlInput.h"

#include <SDL.h>

#include <cstring>

#include "platform/Input.h"

namespace engine {
namespace {
// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive and in order: SDLK_c is two past SDLK_a and becomes KeyCode::A + 2. A key without a
// mapping gives None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. The result
// also selects the button's bit in ignoredButtons_, so Handle must discard -1 before shifting by
// it.
int MouseButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight,
                             const PixelRect& viewport) {
    // Sizes are raised to at least 1 because PixelX and PixelY divide by the window size and
    // SyncTextInput by the pixel size.
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
    pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
    viewport_ = viewport;
}

// SDL's mouse positions name a pixel of the window; its centre is where the pointer is.
float SdlInput::PixelX(float x) const { return (x + 0.5f) * pixelWidth_ / windowWidth_; }
// With 200 pixels on a window 100 high, the top row y = 0 gives 200 - 0.5 * 200 / 100 = 199.
float SdlInput::PixelY(float y) const { return pixelHeight_ - (y + 0.5f) * pixelHeight_ / windowHeight_; }

// Gives a finger already in the map its existing id. An unknown one gets an id only with `create`,
// otherwise -1. With ids 0 and 1 held, lifting 0 makes the next new finger 0 again.
int SdlInput::FingerId(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest free id, as phones number their fingers.
    auto taken = [this](int id) {
        for (auto& [f, used] : fingers_)
            if (used == id) return true;
        return false;
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Moves over the bars still count: a drag that began in the game may leave it.
            Input::MouseMove(PixelX(static_cast<float>(e.motion.x)) - viewport_.x,
                             PixelY(static_cast<float>(e.motion.y)) - viewport_.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int b = MouseButtonIndex(e.button.button);
            if (b < 0) return true;
            const float x = PixelX(static_cast<float>(e.button.x)), y = PixelY(static_cast<float>(e.button.y));
            const unsigned bit = 1u << b;
            // Only the press is tested against the viewport. A release over a bar still reaches
            // the game if its press began inside, so a drag can end there.
            if (e.type == SDL_MOUSEBUTTONDOWN && !viewport_.Contains(x, y)) {
                ignoredButtons_ |= bit;
                return true;
            }
            if (e.type == SDL_MOUSEBUTTONUP && (ignoredButtons_ & bit)) {
                ignoredButtons_ &= ~bit;
                return true;
            }
            // A bit may be left over from a bar press whose release never came; unless a new press
            // inside clears it, that press's own release would be swallowed.
            ignoredButtons_ &= ~bit;
            Input::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, x - viewport_.x, y - viewport_.y);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const float x = PixelX(static_cast<float>(e.wheel.mouseX)),
                        y = PixelY(static_cast<float>(e.wheel.mouseY));
            // A wheel turned over the bars is not the game's, as a press there is not.
            if (!viewport_.Contains(x, y)) return true;
            // The precise value keeps fractions of a notch from smooth scrolling; the whole-number
            // count serves when it is zero.
            float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Input::MouseWheel(notches, x - viewport_.x, y - viewport_.y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // Touch positions are fractions of the window, so they scale directly by the drawable
            // size, without the half-pixel step used for the mouse.
            const float px = e.tfinger.x * pixelWidth_;
            const float py = pixelHeight_ - e.tfinger.y * pixelHeight_;
            const float x = px - viewport_.x, y = py - viewport_.y;
            if (e.type == SDL_FINGERDOWN) {
                // A finger put down on a bar gets no id, so its moves and lift are dropped too.
                if (viewport_.Contains(px, py)) Input::PointerDown(FingerId(e.tfinger.fingerId, true), x, y);
            } else if (e.type == SDL_FINGERMOTION) {
                const int id = FingerId(e.tfinger.fingerId, false);
                if (id >= 0) Input::PointerMove(id, x, y);
            } else {
                // The id is looked up before the erase; the other way round the lift would find -1
                // and the pointer would stay down. Erasing frees the id for the next finger.
                const int id = FingerId(e.tfinger.fingerId, false);
                if (id >= 0) Input::PointerUp(id, x, y);
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode k = ToKeyCode(e.key.keysym.sym);
            if (k == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN) Input::KeyDown(k, e.key.repeat != 0);
            else Input::KeyUp(k);
            return true;
        }
        case SDL_TEXTINPUT: Input::TextInput(e.text.text); return true;
        case SDL_TEXTEDITING: Input::Composition(e.edit.text, e.edit.start); return true;
        default: return false;
    }
}

void SdlInput::SyncTextInput() {
    const bool want = Input::textInputRequested;
    // SDL is called only when the request changes, so this can run repeatedly at little cost.
    if (want != textInputOn_) {
        textInputOn_ = want;
        if (want) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    if (want && std::memcmp(textRect_, Input::textInputRect, sizeof textRect_) != 0) {
        std::memcpy(textRect_, Input::textInputRect, sizeof textRect_);
        // Viewport pixels with y up to window coordinates with y down.
        const float sx = static_cast<float>(windowWidth_) / pixelWidth_;
        const float sy = static_cast<float>(windowHeight_) / pixelHeight_;
        SDL_Rect r;
        r.x = static_cast<int>((viewport_.x + textRect_[0]) * sx);
        // The field's rectangle is measured from its bottom edge, SDL's from the top, hence the
        // height is subtracted too. With 2000 pixels, viewport y 100, field y 300 and height 50,
        // the top edge is 1550 pixels down, or 775 in a window 1000 high.
        r.y = static_cast<int>((pixelHeight_ - viewport_.y - textRect_[1] - textRect_[3]) * sy);
        r.w = static_cast<int>(textRect_[2] * sx);
        r.h = static_cast<int>(textRect_[3] * sy);
        SDL_SetTextInputRect(&r);
    }
}

void SdlInput::CancelAll() {
    // Pointers are cancelled while their ids are still in the map. After the clear, late moves or
    // lifts of these fingers find no id and are dropped.
    for (auto& [sdl, id] : fingers_) Input::PointerCancel(id);
    fingers_.clear();
    ignoredButtons_ = 0;
}

}  // namespace engine
