// The game stays portrait in any window: a wide window shows it between bars
// at the sides, a tall one between bars above and below; the game's screen,
// its input and the screenshots are that viewport. A window in the
// background draws nothing and does not tick.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/PngWriter.h"
#include "backend/sdl/SdlInput.h"
#include "content/GameScene.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "sdl/SdlTestSupport.h"
#include "store/PersistentDict.h"
#include "ui/UIManager.h"

namespace qhtest {
namespace {

class PauseProbe : public Behaviour<PauseProbe> {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// SDL events at a point of the drawable (pixels, y up from its bottom edge).
// The test windows have one pixel per screen coordinate.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void Mouse(const SdlHost& host, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = host.windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = host.pixelHeight() - 1 - y;
    Push(e);
}

void Finger(const SdlHost& host, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 1;
    e.tfinger.x = (static_cast<float>(x) + 0.5f) / static_cast<float>(host.pixelWidth());
    e.tfinger.y = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(host.pixelHeight());
    e.tfinger.windowID = host.windowId();
    Push(e);
}

void WindowEvent(const SdlHost& host, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = host.windowId();
    e.window.event = event;
    Push(e);
}

Rgb Pixel(const SdlHost& host, int x, int y) {
    const auto& c = host.capture();
    const std::size_t i = (static_cast<std::size_t>(host.pixelHeight() - 1 - y) * host.pixelWidth() + x) * 4;
    return {c[i], c[i + 1], c[i + 2]};
}

// Pixels of the capture outside the viewport that are not `colour`, and how many there are in all.
std::pair<int, int> BarPixelsOff(const SdlHost& host, Rgb colour) {
    const PixelRect& v = host.captureViewport();
    int off = 0, all = 0;
    for (int y = 0; y < host.pixelHeight(); ++y)
        for (int x = 0; x < host.pixelWidth(); ++x) {
            if (v.Contains(x + 0.5f, y + 0.5f)) continue;
            ++all;
            off += Distance(Pixel(host, x, y), colour) > 1 ? 1 : 0;
        }
    return {off, all};
}

// The host's input alone, with a drawable of twice the window's size as on
// a high-density display: positions come in viewport pixels, and a press
// that starts on a bar is dropped with everything that follows from it.
TEST(PortraitInputTest, HighDensityPositionsLandInTheViewportAndBarPressesAreDropped) {
    Input::Reset();
    SdlInput input;
    const PixelRect view = Screen::PortraitViewport(2200, 1400);  // {706, 0, 788, 1400}
    input.SetWindowSize(1100, 700, 2200, 1400, view);
    const auto button = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input.Handle(e);
        Input::NewFrame();
    };
    // Window pixel 352 is drawable 704 and 705, on the left bar; 353 is 706
    // and 707, the viewport's first columns.
    button(SDL_MOUSEBUTTONDOWN, 352, 350);
    EXPECT_EQ(Input::touchCount(), 0);
    button(SDL_MOUSEBUTTONUP, 352, 350);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    button(SDL_MOUSEBUTTONDOWN, 353, 350);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1.0f, 699.0f));
    // Dragged out over the bar and let go there: the release still counts.
    button(SDL_MOUSEBUTTONUP, 10, 350);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position.x, 21.0f - 706.0f);

    const auto finger = [&](Uint32 type, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = 9;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        input.Handle(e);
        Input::NewFrame();
    };
    Input::NewFrame();
    finger(SDL_FINGERDOWN, 0.1f);  // on the left bar
    finger(SDL_FINGERMOTION, 0.5f);
    EXPECT_EQ(Input::touchCount(), 0);
    finger(SDL_FINGERUP, 0.5f);
    finger(SDL_FINGERDOWN, 0.5f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1100.0f - 706.0f, 700.0f));
    Input::Reset();
}

// The test scene's bottom panel spans the canvas's whole width, so the
// viewport's outermost columns and its bottom row are on it.
TEST(PortraitWindowTest, ATapOnABarHitsNothingAndOneAtTheViewportsEdgeHitsThePanel) {
    const struct {
        int w, h;
        int x, y;  // drawable pixels
        bool hits;
    } cases[] = {
        {1100, 700, 352, 20, false}, {1100, 700, 353, 20, true}, {1100, 700, 746, 20, true},
        {1100, 700, 747, 20, false}, {300, 800, 150, 49, false}, {300, 800, 150, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        SceneHost h(c.w, c.h);
        ASSERT_TRUE(h.Open()) << h.host->error();
        auto* panel = h.scene.bottomPanel->gameObject()->AddComponent<Recorder>();
        h.Frames(1);
        for (bool touch : {false, true}) {
            const int before = panel->clicks;
            if (touch) Finger(*h.host, SDL_FINGERDOWN, c.x, c.y);
            else Mouse(*h.host, SDL_MOUSEBUTTONDOWN, c.x, c.y);
            h.Frames(1);
            EXPECT_EQ(Input::touchCount(), c.hits ? 1 : 0) << "touch " << touch;
            if (touch) Finger(*h.host, SDL_FINGERUP, c.x, c.y);
            else Mouse(*h.host, SDL_MOUSEBUTTONUP, c.x, c.y);
            h.Frames(2);
            EXPECT_EQ(panel->clicks - before, c.hits ? 1 : 0) << "touch " << touch;
        }
    }
}

TEST(PortraitWindowTest, ResizingKeepsTheScreenTheViewportDownToTheSmallestWindow) {
    SceneHost h(540, 1170);
    ASSERT_TRUE(h.Open()) << h.host->error();
    const struct { int w, h; } sizes[] = {{1100, 700}, {300, 800}, {100, 100}, {540, 1170}};
    for (const auto& s : sizes) {
        h.host->Resize(s.w, s.h);
        h.Frames(1);
        const PixelRect& v = h.host->viewport();
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        EXPECT_GE(h.host->pixelWidth(), SdlHost::kMinWidth);
        EXPECT_GE(h.host->pixelHeight(), SdlHost::kMinHeight);
        EXPECT_EQ(v, Screen::PortraitViewport(h.host->pixelWidth(), h.host->pixelHeight()));
        EXPECT_EQ(Screen::width(), v.width);
        EXPECT_EQ(Screen::height(), v.height);
        EXPECT_FLOAT_EQ(h.scene.camera->aspect(), static_cast<float>(v.width) / static_cast<float>(v.height));
    }
}

TEST(PortraitWindowTest, ABarAboveTheGameTakesItsShareOfTheNotch) {
    SdlHost::Options o;
    o.width = 300;
    o.height = 800;  // 50 pixels of bar above and below the game
    o.audio = false;
    o.hidden = true;
    o.insetTop = 80.0f;
    o.insetBottom = 20.0f;
    SdlHost host(o);
    ASSERT_TRUE(host.Open()) << host.error();
    const Rect safe = Screen::safeArea();
    EXPECT_FLOAT_EQ(safe.y, 0.0f);
    EXPECT_FLOAT_EQ(safe.yMax(), 700.0f - 30.0f);
}

TEST(PortraitWindowTest, InTheBackgroundNothingIsDrawnAndNothingTicks) {
    const struct {
        Uint8 away, back;
    } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                 {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (const auto& c : cases) {
        SceneHost h(270, 585);
        ASSERT_TRUE(h.Open()) << h.host->error();
        auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
        h.Frames(1);
        const long drawn = h.host->renderer()->frame(), ticked = Time::frameCount;
        WindowEvent(*h.host, c.away);
        h.Frames(3);
        EXPECT_TRUE(h.host->inBackground());
        EXPECT_TRUE(Application::isPaused);
        EXPECT_FALSE(Application::isFocused);
        EXPECT_EQ(h.host->renderer()->frame(), drawn);
        EXPECT_EQ(Time::frameCount, ticked);
        WindowEvent(*h.host, c.back);
        h.Frames(1);
        EXPECT_FALSE(Application::isPaused);
        EXPECT_EQ(h.host->renderer()->frame(), drawn + 1);
        EXPECT_EQ(Time::frameCount, ticked + 1);
        EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    }
}

// The shipped scene, on a save of its own, past the warm-up and the tutorial.
class GameWindow {
public:
    // `frameTime` 0 runs the frames at their real times, as the game does.
    GameWindow(int width, int height, float frameTime = 1.0f / 60.0f) {
        // A folder per test: the tests run side by side, each in its own process.
        data_ =
            OutPath(std::string("portrait_data_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data_);
        previous_ = std::getenv("QUERNHOLD_DATA_DIR") ? std::getenv("QUERNHOLD_DATA_DIR") : "";
        setenv("QUERNHOLD_DATA_DIR", data_.c_str(), 1);
        SdlHost::Options options = TestWindow(width, height);
        options.fixedDeltaTime = frameTime;
        host = std::make_unique<SdlHost>(options);
    }
    ~GameWindow() {
        host.reset();
        setenv("QUERNHOLD_DATA_DIR", previous_.c_str(), 1);
        std::filesystem::remove_all(data_);
    }
    bool Open() {
        if (!host->Open()) return false;
        host->Load(BuildGameScene);
        Frames(20);
        PersistentDict::SetInt("tutorial_step", 99, false);
        Frames(10);
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame();
    }
    // A tab's rectangle in the game's screen (viewport pixels).
    static Rect Tab(const char* name) {
        const GameObject* tab = World::Get().Find(std::string("Canvas/BottomBar/") + name);
        return tab ? RectTransform::Of(tab)->GetScreenRect() : Rect{};
    }
    void Click(int x, int y) {
        Mouse(*host, SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Mouse(*host, SDL_MOUSEBUTTONUP, x, y);
        Frames(2);
    }

    std::unique_ptr<SdlHost> host;

private:
    std::string data_, previous_;
};

// The time in the background is the offline check's to catch up: the first
// frame back lasts one frame, so the boost does not lose that time twice.
TEST(PortraitGameTest, TheFirstFrameAfterTheBackgroundLastsOneFrame) {
    GameWindow g(270, 585, 0.0f);
    ASSERT_TRUE(g.Open()) << g.host->error();
    ASSERT_EQ(Application::targetFrameRate, 60);
    UIManager::instance->boostTimeLeft = 100.0f;
    WindowEvent(*g.host, SDL_WINDOWEVENT_MINIMIZED);
    g.Frames(3);  // each waits a quarter of a second for an event: time passes, nothing ticks
    ASSERT_TRUE(g.host->inBackground());
    EXPECT_EQ(UIManager::instance->boostTimeLeft, 100.0f);
    WindowEvent(*g.host, SDL_WINDOWEVENT_RESTORED);
    g.Frames(1);
    EXPECT_FALSE(g.host->inBackground());
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(UIManager::instance->boostTimeLeft, 100.0f - 1.0f / 60.0f);
}

TEST(PortraitGameTest, TheFourTabsAreInsideTheViewportAndTheBarsArePlain) {
    const struct {
        int w, h;
        bool bars;
    } cases[] = {{1100, 700, true}, {700, 700, true}, {540, 1170, false}, {320, 900, true}};
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        SCOPED_TRACE(size);
        GameWindow g(c.w, c.h);
        ASSERT_TRUE(g.Open()) << g.host->error();
        g.host->CaptureNextFrame();
        g.Frames(1);
        const SdlHost& host = *g.host;
        ASSERT_TRUE(PngWriter::Save(OutPath("portrait_" + size + ".png"), host.capture().data(), host.pixelWidth(),
                                    host.pixelHeight()));
        const PixelRect& v = host.captureViewport();
        ASSERT_EQ(v, Screen::PortraitViewport(host.pixelWidth(), host.pixelHeight()));
        EXPECT_EQ(Screen::width(), v.width);
        EXPECT_EQ(Screen::height(), v.height);
        ASSERT_NE(Camera::main(), nullptr);
        EXPECT_FLOAT_EQ(Camera::main()->aspect(), static_cast<float>(v.width) / static_cast<float>(v.height));

        const auto [off, all] = BarPixelsOff(host, ToRgb(Camera::main()->clearColor));
        EXPECT_EQ(all > 0, c.bars);
        EXPECT_EQ(off, 0) << "of " << all << " bar pixels";

        // Each tab lies inside the game's screen and its icon is drawn there:
        // white on the current tab, grey on the others.
        for (const char* name : {"Home", "Crafting", "Upgrade", "Shop"}) {
            const Rect r = GameWindow::Tab(name);
            EXPECT_GE(r.x, 0.0f) << name;
            EXPECT_LE(r.xMax(), static_cast<float>(v.width)) << name;
            EXPECT_GT(r.width, 0.0f) << name;
            const Rgb icon = std::string(name) == "Home" ? Rgb{255, 255, 255} : Rgb{107, 107, 107};
            int ink = 0;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                    ink += Distance(Pixel(host, v.x + x, v.y + y), icon) <= 12 ? 1 : 0;
            EXPECT_GT(ink, 30) << name;
        }

        // The screenshot is the game's viewport, bars left out.
        const std::string shot = OutPath("portrait_" + size + "_viewport.png");
        ASSERT_TRUE(host.SaveCapture(shot));
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, v.width);
        EXPECT_EQ(png->h, v.height);
        SDL_FreeSurface(png);
    }
}

// A press on the bar beside a tab does nothing; one on the tab's column
// nearest the bar switches to it.
TEST(PortraitGameTest, ATapOnABarHitsNothingWhileTheTabAtTheViewportsEdgeTakesItsTap) {
    GameWindow g(1100, 700);
    ASSERT_TRUE(g.Open()) << g.host->error();
    const PixelRect v = g.host->viewport();
    ASSERT_EQ(UIManager::instance->currentTab, UIManager::BottomTab::Home);
    const Rect shop = GameWindow::Tab("Shop"), home = GameWindow::Tab("Home");
    const int shopY = static_cast<int>(shop.y + shop.height * 0.5f),
              homeY = static_cast<int>(home.y + home.height * 0.5f);

    g.Click(v.x + v.width, shopY);  // the right bar's first column
    EXPECT_EQ(UIManager::instance->currentTab, UIManager::BottomTab::Home);
    g.Click(v.x + static_cast<int>(std::ceil(shop.xMax())) - 1, shopY);
    EXPECT_EQ(UIManager::instance->currentTab, UIManager::BottomTab::Shop);

    g.Click(v.x - 1, homeY);  // the left bar's last column
    EXPECT_EQ(UIManager::instance->currentTab, UIManager::BottomTab::Shop);
    g.Click(v.x + static_cast<int>(home.x), homeY);
    EXPECT_EQ(UIManager::instance->currentTab, UIManager::BottomTab::Home);
}

}  // namespace
}  // namespace qhtest
