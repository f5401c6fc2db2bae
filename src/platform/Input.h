#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen for the current frame. Positions are in screen
// pixels with the origin at the bottom left and y up (the same space as Screen).
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    Count
};

// An editing event of the frame, in the order the host received them:
// committed text (from the keyboard or an input method) or a key press
// (key repeats included, so a held backspace keeps deleting).
struct EditEvent {
    enum class Kind { Text, Key };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, for Kind::Text
    KeyCode key = KeyCode::None;
};

// The input state of one frame, as the game reads it. The host writes events
// as they arrive (any time between frames) and calls NewFrame() right before
// each World::Tick; NewFrame turns the queued events into this frame's state.
// A finger that goes down and up between two frames still shows as Began in
// one frame and Ended in the next, so no tap is lost.
//
// The mouse acts as one more finger: while its left button is held it is
// listed among the touches with fingerId kMouseFingerId, so the game has one
// code path for both.
class Input {
public:
    static constexpr int kMouseFingerId = -1;

    // --- what the game reads ---
    static int touchCount();
    static const Touch& GetTouch(int index);  // 0 <= index < touchCount(), in the order the fingers went down
    static const std::vector<Touch>& touches();

    static glm::vec2 mousePosition();  // pixels, bottom-left origin; the last known position
    // A pinch the host made of the mouse wheel, which zooms on a desktop as
    // two fingers do on a phone: this frame's change of the distance between
    // the fingers, in pixels (apart is positive, zooming in), at
    // mousePosition(); 0 without one.
    static float pinchDelta();
    static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle: held
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);

    // Keys as shortcuts. A key pressed while an input field has the focus
    // (textInputRequested) only types: it shows in editEvents, never here.
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame (not on repeats)
    static bool GetKeyUp(KeyCode key);

    // Text and editing keys of this frame, in arrival order (for input fields).
    static const std::vector<EditEvent>& editEvents();
    // The input method's text being composed (not yet committed), and the
    // cursor inside it in code points; empty when nothing is being composed.
    static const std::string& compositionString();
    static int compositionCursor();

    // Set by the focused input field every frame it is focused: the host
    // starts text input (on-screen keyboard, input method) while it is true
    // and places the candidate window near textInputRect (screen pixels).
    static bool textInputRequested;
    static float textInputRect[4];  // x, y, width, height

    // --- what hosts write ---
    static void PointerDown(int id, float x, float y);
    static void PointerMove(int id, float x, float y);
    static void PointerUp(int id, float x, float y);
    static void PointerCancel(int id);
    static void MouseMove(float x, float y);
    static void MouseButton(int button, bool down, float x, float y);
    // Wheel notches, positive away from the user (fractions from smooth
    // wheels), with the mouse at (x, y); each notch reaches the game as a
    // pinch of kPinchPerWheelNotch pixels.
    static void MouseWheel(float notches, float x, float y);
    static constexpr float kPinchPerWheelNotch = 48.0f;
    static void KeyDown(KeyCode key, bool repeat = false);
    static void KeyUp(KeyCode key);
    static void TextInput(std::string_view utf8);
    static void Composition(std::string_view utf8, int cursor);

    // Applies the queued events: the start of a frame.
    static void NewFrame();
    // Forgets every finger, key and queued event (a new test, or focus lost).
    static void Reset();
};

}  // namespace engine
