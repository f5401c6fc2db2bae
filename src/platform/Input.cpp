/*
 * Turns pointer, mouse, key and text events into a state that holds still for a frame. The event
 * methods only append to the queue in the shared State; NewFrame clears last frame's changes,
 * drains the queue into touches, buttons, keys and edits, and the getters read the result. An
 * event is therefore not visible before the next NewFrame. Mouse button 0 also drives a touch
 * under kMouseFingerId, so code that reads touches sees the mouse too.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <deque>

namespace engine {
namespace {

// One waiting event of any kind; which fields have a meaning depends on kind, and the others keep
// their defaults.
struct Queued {
    enum class Kind { Down, Move, Up, Cancel, MouseMove, MouseButton, Wheel, KeyDown, KeyUp, Text, Composition };
    Queued(Kind k, int i = 0, glm::vec2 p = glm::vec2(0.0f), bool f = false, std::string t = {}, float a = 0.0f)
        : kind(k), id(i), pos(p), flag(f), text(std::move(t)), amount(a) {}
    Kind kind;
    int id;  // finger id, mouse button, key, or composition cursor
    glm::vec2 pos;
    bool flag;  // mouse button down, key repeat
    std::string text;
    float amount;  // wheel notches
};

constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct State {
    std::deque<Queued> queue;
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    float pinch = 0.0f;
    // Held lasts from press to release, while the down and up flags are true just in the frame of
    // the change. The key arrays work the same way.
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::vector<EditEvent> edits;
    std::string composition;
    int compositionCursor = 0;
};

State& S() {
    static State s;
    return s;
}

// The pointer leads into the touches vector, so it must not be kept across a push_back or erase.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

int KeyIndex(KeyCode k) {
    const int i = static_cast<int>(k);
    // Index 0 stands for no key. Values out of range end up there too, so the getters answer false
    // and KeyDown and KeyUp queue nothing.
    return i > 0 && i < kKeys ? i : 0;
}

}  // namespace

bool Input::textInputRequested = false;
float Input::textInputRect[4] = {0, 0, 0, 0};

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    const auto& t = S().touches;
    // A bad index gives a default touch that lives for the whole run, so the returned reference is
    // valid either way.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}
const std::vector<Touch>& Input::touches() { return S().touches; }

glm::vec2 Input::mousePosition() { return S().mouse; }
float Input::pinchDelta() { return S().pinch; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }

bool Input::GetKey(KeyCode k) { return KeyIndex(k) && S().keyHeld[KeyIndex(k)]; }
bool Input::GetKeyDown(KeyCode k) { return KeyIndex(k) && S().keyDown[KeyIndex(k)]; }
bool Input::GetKeyUp(KeyCode k) { return KeyIndex(k) && S().keyUp[KeyIndex(k)]; }

const std::vector<EditEvent>& Input::editEvents() { return S().edits; }
const std::string& Input::compositionString() { return S().composition; }
int Input::compositionCursor() { return S().compositionCursor; }

void Input::PointerDown(int id, float x, float y) { S().queue.emplace_back(Queued{Queued::Kind::Down, id, {x, y}}); }
void Input::PointerMove(int id, float x, float y) { S().queue.emplace_back(Queued{Queued::Kind::Move, id, {x, y}}); }
void Input::PointerUp(int id, float x, float y) { S().queue.emplace_back(Queued{Queued::Kind::Up, id, {x, y}}); }
void Input::PointerCancel(int id) { S().queue.emplace_back(Queued{Queued::Kind::Cancel, id}); }
void Input::MouseMove(float x, float y) { S().queue.emplace_back(Queued{Queued::Kind::MouseMove, 0, {x, y}}); }
void Input::MouseButton(int button, bool down, float x, float y) {
    // Must be refused here: NewFrame indexes its three-element arrays with the button number
    // unchecked.
    if (button < 0 || button > 2) return;
    S().queue.emplace_back(Queued{Queued::Kind::MouseButton, button, {x, y}, down});
}
void Input::MouseWheel(float notches, float x, float y) {
    if (notches != 0.0f) S().queue.emplace_back(Queued{Queued::Kind::Wheel, 0, {x, y}, false, {}, notches});
}
void Input::KeyDown(KeyCode key, bool repeat) {
    if (KeyIndex(key)) S().queue.emplace_back(Queued{Queued::Kind::KeyDown, KeyIndex(key), {}, repeat});
}
void Input::KeyUp(KeyCode key) {
    if (KeyIndex(key)) S().queue.emplace_back(Queued{Queued::Kind::KeyUp, KeyIndex(key)});
}
void Input::TextInput(std::string_view utf8) {
    if (!utf8.empty()) S().queue.emplace_back(Queued{Queued::Kind::Text, 0, {}, false, std::string(utf8)});
}
void Input::Composition(std::string_view utf8, int cursor) {
    // Empty text is queued, unlike in TextInput, because it is what clears a composition that was
    // given up.
    S().queue.emplace_back(Queued{Queued::Kind::Composition, cursor, {}, false, std::string(utf8)});
}

void Input::NewFrame() {
    State& s = S();
    // Last frame's ended fingers leave; the rest stand still until moved.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), Ending), s.touches.end());
    // Ended touches are already gone, so this cannot turn a finished finger back into a resting
    // one.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    s.mouseDown = {};
    s.mouseUp = {};
    s.pinch = 0.0f;
    s.keyDown = {};
    s.keyUp = {};
    s.edits.clear();

    // Each finger, button and key changes at most once a frame between down
    // and up, so a press and release that came between two frames shows in
    // two frames; events after such a change wait for the next frame.
    std::vector<int> changedFingers, changedButtons, changedKeys;
    auto changed = [](std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    std::deque<Queued> later;
    bool blocked = false;  // keep the order of what waits
    // While a field has the focus, keys are typing: they edit the field and
    // act as no shortcut (no GetKey/GetKeyDown) until the field lets go.
    const bool typing = textInputRequested;
    while (!s.queue.empty()) {
        Queued q = std::move(s.queue.front());
        // Taken off before it is handled, so that the mouse cases can put a touch event at the
        // front and have it handled next.
        s.queue.pop_front();
        // Once one event waits, all later ones do. Down 1, up 1, down 2 in one batch shows finger
        // 1 beginning in the first frame; the second frame shows it ending and finger 2 beginning.
        if (blocked) {
            later.push_back(std::move(q));
            continue;
        }
        switch (q.kind) {
            case Queued::Kind::Down: {
                // The finger began or ended in this frame. After an end, the new press must wait
                // until the old touch has been removed, or two touches would share an id.
                if (changed(changedFingers, q.id)) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                if (Touch* t = FindTouch(q.id)) {
                    // A second down of a finger already down: take it as a move.
                    t->deltaPosition += q.pos - t->position;
                    t->position = q.pos;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                    break;
                }
                s.touches.push_back({q.id, q.pos, glm::vec2(0.0f), TouchPhase::Began});
                changedFingers.push_back(q.id);
                break;
            }
            case Queued::Kind::Move: {
                Touch* t = FindTouch(q.id);
                if (!t) break;  // a move of no finger
                // Next frame the ended touch is gone, and this move is dropped unless a new press
                // of the finger comes first.
                if (Ending(*t)) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                // The steps of a frame add up: moves from 10 to 14 and then to 20 give a delta of
                // 10.
                t->deltaPosition += q.pos - t->position;
                t->position = q.pos;
                // Began is kept through a move, so the press stays visible and the release test
                // below still recognises a new touch.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            }
            case Queued::Kind::Up:
            case Queued::Kind::Cancel: {
                Touch* t = FindTouch(q.id);
                if (!t || Ending(*t)) break;
                // The touch must be seen as begun for one frame, so its end waits; by then the
                // phase is Stationary and this test lets it pass.
                if (t->phase == TouchPhase::Began) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                if (q.kind == Queued::Kind::Up) {
                    t->deltaPosition += q.pos - t->position;
                    t->position = q.pos;
                    t->phase = TouchPhase::Ended;
                } else {
                    // A cancel brings no position, so the touch keeps its last one.
                    t->phase = TouchPhase::Canceled;
                }
                changedFingers.push_back(q.id);
                break;
            }
            case Queued::Kind::MouseMove:
                s.mouse = q.pos;
                // While button 0 is held the mouse also moves its touch. That move goes to the
                // front, ahead of events that came after this one.
                if (s.mouseHeld[0]) {
                    s.queue.push_front({Queued::Kind::Move, kMouseFingerId, q.pos});
                }
                break;
            case Queued::Kind::MouseButton: {
                if (changed(changedButtons, q.id)) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                // A report that changes nothing, such as a release of a button not held, raises no
                // flag and makes no touch event.
                if (s.mouseHeld[q.id] == q.flag) break;
                s.mouse = q.pos;
                s.mouseHeld[q.id] = q.flag;
                (q.flag ? s.mouseDown : s.mouseUp)[q.id] = true;
                changedButtons.push_back(q.id);
                if (q.id == 0) {
                    // The matching touch event is handled directly after this one, so button and
                    // touch change in the same frame.
                    s.queue.push_front({q.flag ? Queued::Kind::Down : Queued::Kind::Up, kMouseFingerId, q.pos});
                }
                break;
            }
            case Queued::Kind::Wheel:
                // Notches of one frame make one pinch, as a pinch's moves of a frame do.
                s.mouse = q.pos;
                s.pinch += q.amount * kPinchPerWheelNotch;
                break;
            case Queued::Kind::KeyDown: {
                // Repeats are let through after a press in the same frame, because they only add
                // edits and do not alter the held state.
                if (!q.flag && changed(changedKeys, q.id)) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                // A repeat of a held key does not raise keyDown again. A key pressed while typing
                // is not marked as held, so its release is ignored below.
                if (!typing && !s.keyHeld[q.id]) {
                    s.keyHeld[q.id] = true;
                    s.keyDown[q.id] = true;
                    changedKeys.push_back(q.id);
                }
                // Recorded for repeats as well, so holding a key goes on editing, and recorded
                // whether or not a field has the focus.
                s.edits.push_back({EditEvent::Kind::Key, {}, static_cast<KeyCode>(q.id)});
                break;
            }
            case Queued::Kind::KeyUp: {
                // Does not look at typing: a key held since before the field took the focus is
                // still released and cannot stay stuck.
                if (!s.keyHeld[q.id]) break;
                if (changed(changedKeys, q.id)) {
                    blocked = true;
                    later.push_back(std::move(q));
                    break;
                }
                s.keyHeld[q.id] = false;
                s.keyUp[q.id] = true;
                changedKeys.push_back(q.id);
                break;
            }
            case Queued::Kind::Text:
                s.edits.push_back({EditEvent::Kind::Text, std::move(q.text), KeyCode::None});
                // Text that arrives ends the composition, so the unfinished string is not shown
                // beside it.
                s.composition.clear();
                s.compositionCursor = 0;
                break;
            case Queued::Kind::Composition:
                s.composition = std::move(q.text);
                s.compositionCursor = q.id;
                break;
        }
    }
    // The queue is empty by now; the waiting events become the start of the next frame's queue, in
    // their old order and ahead of new arrivals.
    s.queue = std::move(later);
}

void Input::Reset() {
    // Drops waiting events too, so nothing queued before the reset appears in a later frame.
    S() = State{};
    textInputRequested = false;
    std::fill(std::begin(textInputRect), std::end(textInputRect), 0.0f);
}

}  // namespace engine
