// SDL's events pushed through the host arrive at the EventSystem and at
// Input once each: the mouse as one finger, fingers as multi-touch, the
// duplicates SDL makes of either dropped; keys, text, focus and the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/Storage.h"
#include "platform/Screen.h"
#include "platform/scene/Time.h"
#include "sdl/SdlTestSupport.h"

namespace qhtest {
namespace {

// Keeps the focus callbacks in order of arrival, so a test can check their values and their number
// at once.
class FocusProbe : public Behaviour<FocusProbe> {
public:
    std::vector<bool> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused); }
};

// Opens the test scene and puts a Recorder on two of its buttons. The helpers only queue SDL
// events stamped with the host's window id; the game sees them when h.Frames runs, so a test
// pushes, runs frames and then checks.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Open()) << h.host->error();
        left = h.scene.upgradeButton->gameObject()->AddComponent<Recorder>();
        right = h.scene.researchButton->gameObject()->AddComponent<Recorder>();
        h.Frames(1);
    }

    // The result is in screen pixels with y up, which is what Mouse and Finger expect; Wheel takes
    // window coordinates and needs WindowPoint first.
    glm::vec2 CentreOf(Component* c) const {
        const Rect r = RectTransform::Of(c->gameObject())->GetScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Screen pixels (y up) to the window's coordinates (y down).
    void WindowPoint(glm::vec2 p, int& x, int& y) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(h.host->windowId()), &ww, &wh);
        // Scales by the ratio of window size to game size, as the two differ on a high-density
        // display. No bar offset is added, so this holds only while the game fills the window. The
        // cast drops the fraction, hence the tolerance of one pixel in the position checks.
        x = static_cast<int>(p.x * ww / h.width());
        y = static_cast<int>((h.height() - p.y) * wh / h.height());
    }
    void Mouse(Uint32 type, glm::vec2 p, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = h.host->windowId();
        // An ordinary mouse has id 0 here; SDL_TOUCH_MOUSEID marks an event that SDL made from a
        // touch.
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        WindowPoint(p, e.button.x, e.button.y);
        SDL_PushEvent(&e);
    }
    void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 p, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window with y down: in a game 800 pixels
        // high, y = 200 becomes 0.75.
        e.tfinger.x = p.x / static_cast<float>(h.width());
        e.tfinger.y = 1.0f - p.y / static_cast<float>(h.height());
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = h.host->windowId();
        SDL_PushEvent(&e);
    }
    // A wheel turned at a window point (window coordinates, y down).
    void Wheel(int windowX, int windowY, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = h.host->windowId();
        e.wheel.which = which;
        // The whole-number field loses fractions, so a quarter notch is 0 here and survives only
        // in preciseY.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = direction;
        e.wheel.mouseX = windowX;
        e.wheel.mouseY = windowY;
        SDL_PushEvent(&e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = h.host->windowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        // The scancode is looked up from the keycode, so both fields name the same key whichever
        // one the receiver reads.
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
    // Sets no data fields, so it suits events that carry none, such as a focus change, but not a
    // new size.
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = h.host->windowId();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    SceneHost h;
    // Both point at components of h's scene and do not own them.
    Recorder* left = nullptr;
    Recorder* right = nullptr;
};

TEST_F(InputTest, AMouseClickIsOnePressEvenWithTheTouchCopiesSdlMakes) {
    const glm::vec2 p = CentreOf(left);
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Mouse(SDL_MOUSEBUTTONDOWN, p, SDL_TOUCH_MOUSEID);  // a touch's mouse copy
    Finger(SDL_FINGERDOWN, 1, p, SDL_MOUSE_TOUCHID);   // the mouse's touch copy
    // The press and its two copies are queued before this frame and meet in it; a copy let through
    // would show as a second touch or a second press.
    h.Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    Mouse(SDL_MOUSEBUTTONUP, p);
    Mouse(SDL_MOUSEBUTTONUP, p, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 1, p, SDL_MOUSE_TOUCHID);
    h.Frames(2);
    EXPECT_EQ(left->downs, 1);
    EXPECT_EQ(left->ups, 1);
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->downs, 0);
}

TEST_F(InputTest, FingersAreSeparateTouchesWithTheirPositions) {
    const glm::vec2 a = CentreOf(left), b = CentreOf(right);
    Finger(SDL_FINGERDOWN, 101, a);
    // The copy comes between the two real fingers, where letting it through would make the touch
    // count 3.
    Mouse(SDL_MOUSEBUTTONDOWN, a, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 202, b);
    h.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_NEAR(Input::GetTouch(0).position.x, a.x, 1.0f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, a.y, 1.0f);
    EXPECT_NEAR(Input::GetTouch(1).position.x, b.x, 1.0f);
    // The game's finger ids need only differ; they are not required to equal SDL's 101 and 202.
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    Finger(SDL_FINGERUP, 101, a);
    Mouse(SDL_MOUSEBUTTONUP, a, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 202, b);
    // An ended touch still counts in the frame that reports its end; the second frame brings the
    // count to zero.
    h.Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    for (Recorder* r : {left, right}) {
        EXPECT_EQ(r->downs, 1);
        EXPECT_EQ(r->ups, 1);
        EXPECT_EQ(r->clicks, 1);
    }
}

// A mouse has no second finger: its wheel zooms as a pinch, a notch a fixed
// step, apart when turned away from the user; it lasts the frame it came in.
TEST_F(InputTest, TheMouseWheelReachesTheGameAsAPinchAtTheMouse) {
    const glm::vec2 p = CentreOf(left);
    int x = 0, y = 0;
    WindowPoint(p, x, y);
    const float step = Input::kPinchPerWheelNotch;
    const struct {
        const char* what;
        std::vector<float> notches;  // the events of one frame
        Uint32 direction;
        Uint32 which;
        float pinch;
    } cases[] = {
        {"a notch away", {1.0f}, SDL_MOUSEWHEEL_NORMAL, 0, step},
        {"a notch towards", {-1.0f}, SDL_MOUSEWHEEL_NORMAL, 0, -step},
        {"a flipped wheel's notch away", {1.0f}, SDL_MOUSEWHEEL_FLIPPED, 0, -step},
        {"a smooth wheel's quarter notch", {0.25f}, SDL_MOUSEWHEEL_NORMAL, 0, 0.25f * step},
        {"three notches in a frame", {1.0f, 1.0f, 1.0f}, SDL_MOUSEWHEEL_NORMAL, 0, 3.0f * step},
        {"a touch's wheel copy", {1.0f}, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case's events all go in before one frame, so three single notches have to add up to 3
        // * step.
        for (float n : c.notches) Wheel(x, y, n, c.direction, c.which);
        h.Frames(1);
        EXPECT_FLOAT_EQ(Input::pinchDelta(), c.pinch);
        // A dropped copy delivers nothing, so the mouse position is checked only where a pinch is
        // expected.
        if (c.pinch != 0.0f) {
            EXPECT_NEAR(Input::mousePosition().x, p.x, 1.0f);
            EXPECT_NEAR(Input::mousePosition().y, p.y, 1.0f);
        }
        // A frame without wheel events has to read zero, or one notch would keep zooming.
        h.Frames(1);
        EXPECT_EQ(Input::pinchDelta(), 0.0f);
    }

    // In a wide window the game stands at 9:16 between bars; a wheel over a bar is not its.
    h.host->Resize(1000, 600);
    h.Frames(1);
    // The size is read back instead of assumed. At 1000 by 600 the game is about 338 pixels wide
    // with some 331 of bar on each side, so ww / 20 = 50 lies on the left bar and ww / 2 = 500 on
    // the game.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(h.host->windowId()), &ww, &wh);
    Wheel(ww / 20, wh / 2, 1.0f);
    h.Frames(1);
    EXPECT_EQ(Input::pinchDelta(), 0.0f);
    Wheel(ww / 2, wh / 2, 1.0f);
    h.Frames(1);
    EXPECT_FLOAT_EQ(Input::pinchDelta(), step);
}

TEST_F(InputTest, TheSKeyAndTypedTextReachTheGame) {
    Key(SDL_KEYDOWN, SDLK_s);
    h.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    Key(SDL_KEYUP, SDLK_s);
    h.Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::S));

    // A tap on the input field starts text input; typed and composed text arrive.
    InputField* field = h.scene.input;
    const glm::vec2 p = CentreOf(field);
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    // This frame keeps press and release apart, so the field sees a tap spread over two frames.
    h.Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, p);
    h.Frames(2);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = h.host->windowId();
    // The event holds a fixed 32-byte array. The text takes 8 bytes in UTF-8, as ü and ß need two
    // each, plus the closing zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Grüße ");
    SDL_PushEvent(&e);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    edit.edit.windowID = h.host->windowId();
    std::snprintf(edit.edit.text, sizeof edit.edit.text, "%s", "か");
    edit.edit.start = 1;
    SDL_PushEvent(&edit);
    h.Frames(1);
    // Composed text is not yet part of the field's value: text() holds the committed part alone,
    // and only the displayed string has the composition appended.
    EXPECT_EQ(field->text(), "Grüße ");
    EXPECT_EQ(Input::compositionString(), "か");
    EXPECT_EQ(field->textComponent->text, "Grüße か");
}

TEST_F(InputTest, TheFocusedFieldShowsItsCaretAfterTheText) {
    InputField* field = h.scene.input;
    field->ActivateInputField();
    field->SetText("Idle");
    // Two pictures of the field a blink apart differ only in a thin upright line: the caret.
    bool visible[2];
    std::vector<std::uint8_t> shots[2];
    for (int k = 0; k < 2; ++k) {
        // The first picture is taken once, whatever the caret's state. The second is taken again
        // until that state has flipped, so the loop relies on captures moving the blink along.
        do {
            h.Capture();
            visible[k] = field->caretVisible();
        } while (k == 1 && visible[1] == visible[0]);
        shots[k] = h.host->capture();
    }
    const Rect box = RectTransform::Of(field->gameObject())->GetScreenRect();
    // The start values lie outside any column, so maxX still at -1 means that no pixel differed.
    int minX = 1 << 30, maxX = -1, rows = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
        bool row = false;
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
            // Rectangles count y from the bottom and the capture stores its top row first, four
            // bytes to a pixel: at height 650, y = 0 is row 649.
            const std::size_t i = (static_cast<std::size_t>(h.height() - 1 - y) * h.width() + x) * 4;
            // Comparing the first colour byte is enough for the caret, and the threshold of 40
            // ignores faint differences.
            if (std::abs(shots[0][i] - shots[1][i]) > 40) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                row = true;
            }
        }
        rows += row;
    }
    const Rect text = field->textComponent->rectTransform()->GetScreenRect();
    ASSERT_GE(maxX, 0);
    // At most four columns wide and more than ten rows tall: an upright line, not a changed
    // letter.
    EXPECT_LE(maxX - minX, 3);
    EXPECT_GT(rows, 10);
    EXPECT_GT(minX, static_cast<int>(text.x) + 10);  // after the word, not at the start
    EXPECT_LT(maxX, static_cast<int>(text.x + text.width * 0.5f));
}

TEST_F(InputTest, FocusChangesReachTheComponentsOnce) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    h.Frames(1);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Repeats the loss on purpose; the list checked below would have a third entry if it were
    // passed on.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    h.Frames(1);
    EXPECT_FALSE(Application::isFocused);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    h.Frames(1);
    EXPECT_EQ(probe->calls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Application::isFocused);
}

TEST_F(InputTest, TheWindowSizeAndTheSimulatedInsetsFeedTheScreen) {
    h.host->Resize(600, 1300);
    h.Frames(1);
    // Compared with the size the host reports, as a window need not get exactly what was asked
    // for. These proportions leave no bars, so the game's screen is the whole drawable.
    EXPECT_EQ(Screen::width(), h.host->pixelWidth());
    EXPECT_EQ(Screen::height(), h.host->pixelHeight());
    EXPECT_EQ(Screen::deviceType(), DeviceType::Desktop);

    SdlHost::Options o;
    o.width = 300;
    o.height = 650;
    o.audio = false;
    o.hidden = true;
    o.insetTop = 60.0f;
    // The top inset set in the options wins over the variable's 10, while the bottom takes its 34,
    // so the safe height loses 60 + 34 = 94.
    setenv(SdlHost::kSafeAreaVariable, "10,34", 1);  // the bottom comes from here
    // Screen is static, so the first host goes before the second one sets it up.
    h.host.reset();
    SdlHost notch(o);
    ASSERT_TRUE(notch.Open()) << notch.error();
    unsetenv(SdlHost::kSafeAreaVariable);
    const Rect safe = Screen::safeArea();
    EXPECT_FLOAT_EQ(safe.y, 34.0f);
    EXPECT_FLOAT_EQ(safe.height, static_cast<float>(notch.pixelHeight()) - 94.0f);
}

}  // namespace
}  // namespace qhtest

namespace qhtest {
namespace {

// Start-up reads the system language and the save folder from the environment.
TEST(SdlHostStart, TakesTheLanguageAndTheDataFolderFromTheEnvironment) {
    struct Case {
        const char* lang;
        SystemLanguage expected;
    };
    const char* oldLang = std::getenv("LANG");
    // Copied because the setenv calls below may invalidate the pointer that getenv returned.
    const std::string savedLang = oldLang ? oldLang : "";
    for (const Case& c : {Case{"pt_BR.UTF-8", SystemLanguage::Portuguese},
                          Case{"ar_EG.UTF-8", SystemLanguage::Arabic}, Case{"C.UTF-8", SystemLanguage::English}}) {
        setenv("LANG", c.lang, 1);
        // These variables commonly take precedence over LANG, so a value inherited from the
        // machine could decide the language instead of the case.
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        SdlHost::Options o;
        o.width = 120;
        o.height = 260;
        o.audio = false;
        o.hidden = true;
        SdlHost host(o);
        ASSERT_TRUE(host.Open()) << host.error();
        EXPECT_EQ(Locale::GetSystemLanguage(), c.expected) << c.lang;
        // Needs the data folder variable set before the test runs: getenv returns null otherwise,
        // and there would be no string to compare.
        EXPECT_EQ(Storage::PersistentDataPath(), std::getenv(Storage::kDataDirVariable));
        EXPECT_NE(Storage::DataPath(), Storage::PersistentDataPath());
        EXPECT_TRUE(Storage::Files().IsDirectory(Storage::DataPath()));
    }
    // By now oldLang only tells whether LANG existed. An unset variable is removed again, not left
    // behind as an empty one.
    if (oldLang) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
}

}  // namespace
}  // namespace qhtest
