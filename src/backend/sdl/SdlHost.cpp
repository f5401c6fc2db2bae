/*
 * Runs the game in a desktop window: Open brings up SDL, storage, locale, fonts, the OpenGL
 * context and the renderer, and installs the hooks through which engine code reaches them. Run
 * then loads the world and calls Frame until it returns false. A frame takes events, ticks the
 * world, draws, optionally keeps a copy of the picture, swaps and waits out its time. The window,
 * drawable and viewport sizes are shared by input, drawing and capture, and UpdateSize refreshes
 * them together. Close undoes Open in an order that keeps each resource alive for as long as
 * something depends on it.
 */
#include "backend/sdl/SdlHost.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <thread>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/PngWriter.h"
#include "backend/sdl/SdlAudioDevice.h"
#include "backend/sdl/SdlInput.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/ScreenCapture.h"
#include "platform/Storage.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {
SDL_Window* Window(void* w) { return static_cast<SDL_Window*>(w); }

// Stops at one character, so the root "/" stays as it is.
std::string TrimSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The string from SDL is the caller's to free and ends in a separator, which is cut off here. A
// null result becomes an empty path.
std::string PrefPath(const char* app) {
    char* p = SDL_GetPrefPath("quernhold", app);
    std::string out = p ? TrimSlash(p) : std::string();
    SDL_free(p);
    return out;
}

// Packs `rows` rows of `rowBytes` bytes each, `stride` bytes apart from
// `first`, into `to`; with `flip` the last row comes first. OpenGL and
// Texture2D keep the bottom row first, the capture and PNG the top row.
void CopyRows(const std::uint8_t* first, std::size_t stride, std::size_t rowBytes, int rows, bool flip,
              std::uint8_t* to) {
    // With 3 rows and `flip`, target row 0 takes source row 2, row 1 takes row 1 and row 2 takes
    // row 0. The two buffers must not overlap.
    for (int y = 0; y < rows; ++y)
        std::memcpy(to + y * rowBytes, first + (flip ? rows - 1 - y : y) * stride, rowBytes);
}

// The game's pictures (the S key screenshot) encoded with the window's image library.
class SdlScreenCapture final : public ScreenCapture {
public:
    explicit SdlScreenCapture(std::function<bool(Texture2D&)> lastFrame) : lastFrame_(std::move(lastFrame)) {}
    bool ReadLastFrame(Texture2D& into) override { return lastFrame_(into); }
    std::string EncodePng(const Texture2D& image) override {
        const int w = image.width(), h = image.height();
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        // An image with no area, or whose pixel buffer does not match its size, gives an empty
        // string. Past this check CopyRows can count on h full rows.
        if (w <= 0 || h <= 0 || image.pixels.size() != row * h) return {};
        std::vector<std::uint8_t> top(image.pixels.size());
        CopyRows(image.pixels.data(), row, row, h, true, top.data());
        const std::vector<std::uint8_t> png = PngWriter::Encode(top.data(), w, h);
        return std::string(png.begin(), png.end());
    }

private:
    std::function<bool(Texture2D&)> lastFrame_;
};
}  // namespace

// A type that a signal handler may write. The handler need only set it, since Frame reads it each
// time it decides whether to go on.
volatile std::sig_atomic_t SdlHost::stopRequested_ = 0;

SdlHost::SdlHost() : SdlHost(Options{}) {}

SdlHost::SdlHost(Options options)
    : options_(std::move(options)), fonts_(std::make_unique<FontLibrary>()), input_(std::make_unique<SdlInput>()) {
    // The world and the input state are global, so whatever an earlier host in the same process
    // left there is cleared first.
    World::Get().Reset();
    Input::Reset();
}

SdlHost::~SdlHost() {
    // The scene goes first, while the renderer, audio and other hooks its objects may use are
    // still installed.
    World::Get().Reset();
    Close();
}

// Works after a partly failed Open as well, because each handle is checked before it is released.
// The hooks go first, since they hold pointers to this host or to the haptic device. The renderer
// goes before the fonts it was built on, and both before the GL context.
void SdlHost::Close() {
    Camera::Install(nullptr);
    ScreenCapture::Install(nullptr);
    Haptics::Install(nullptr);
    Audio::Install(nullptr);
    renderer_.reset();
    fonts_.reset();
    if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(Window(window_));
    haptic_ = context_ = window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void SdlHost::SetupStorageAndLocale() {
    std::string persistent, data;
    // A data directory from the environment holds everything under one root: "/tmp/q/" gives
    // "/tmp/q" and "/tmp/q/AppData". An empty variable counts as unset.
    if (const char* dir = std::getenv(Storage::kDataDirVariable); dir && *dir) {
        persistent = TrimSlash(dir);
        data = persistent + "/AppData";
    } else {
        persistent = PrefPath("Quernhold");
        data = PrefPath("QuernholdData");
    }
    auto files = std::make_unique<DiskFileSystem>();
    files->CreateDirectories(data);
    Storage::Install(std::move(files), persistent, data);
    Prefs::Load();

    // No preferred locale at all (LANG=C.UTF-8) means English.
    SystemLanguage language = SystemLanguage::English;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The first entry is the most preferred one. Language "pt" with country "BR" becomes the
        // tag "pt-BR", and without a country it is just "pt".
        if (locales[0].language) {
            std::string tag = locales[0].language;
            if (locales[0].country) tag += std::string("-") + locales[0].country;
            language = Locale::FromTag(tag);
        }
        SDL_free(locales);
    }
    Locale::SetSystemLanguage(language);

    // The number format of the environment's locale, read once; the C locale
    // stays in force so number parsing elsewhere is not affected.
    std::setlocale(LC_NUMERIC, "");
    // The pointer refers to storage that a later setlocale may change, so it is compared before
    // the C locale is put back. Separators other than a comma become a point.
    const char* point = std::localeconv()->decimal_point;
    Locale::SetDecimalSeparator(point && std::strcmp(point, ",") == 0 ? "," : ".");
    std::setlocale(LC_NUMERIC, "C");
    Screen::SetDeviceType(DeviceType::Desktop);
}

bool SdlHost::Open() {
    // One tap is one pointer press: no synthetic mouse from touches, no
    // synthetic touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("Cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    SetupStorageAndLocale();

    if (!fonts_->Load(error_)) return false;

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options_.width, kMinWidth), std::max(options_.height, kMinHeight), flags);
    if (!window_) {
        error_ = std::string("Cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(Window(window_), kMinWidth, kMinHeight);
    context_ = SDL_GL_CreateContext(Window(window_));
    if (!context_) {
        error_ = std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(Window(window_), context_);
    // The version comes as major times ten plus minor, so 3.3 is 33. The message splits it again:
    // 31 reads as "3.1".
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 is needed; this driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>(*fonts_);
    if (!renderer_->Init(error_)) return false;
    // This hook and the next capture `this`, so Close has to remove them before the renderer goes.
    Camera::Install([this](Camera& c) { renderer_->RenderToTexture(c); });
    ScreenCapture::Install(std::make_unique<SdlScreenCapture>([this](Texture2D& into) {
        // The game's part of the last frame kept by CaptureNextFrame.
        if (capture_.empty()) return false;
        into.Resize(captureView_.width, captureView_.height);
        // The capture is kept with its top row first, so the rows are turned over for the texture.
        into.pixels = CaptureViewportRows(true);
        into.Apply();
        return true;
    }));

    SDL_StopTextInput();  // on only while an input field has the focus
    UpdateSize();

    if (options_.audio) {
        // Having no audio device, like having no haptic device below, is not a failure: the hook
        // is left as it is and Open goes on.
        if (auto device = SdlAudioDevice::Open()) Audio::Install(std::move(device));
    }
    SetupHaptics();
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Every early return leaves haptic_ and the hook untouched. The device is stored only once rumble
// is ready; if that step fails it is closed here, as Close would not know of it.
void SdlHost::SetupHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return;
    if (SDL_HapticRumbleInit(h) != 0) {
        SDL_HapticClose(h);
        return;
    }
    haptic_ = h;
    Haptics::Install([h](HapticStrength s) {
        // Stronger taps are also longer, from 0.3 for 20 ms through 0.6 for 35 ms to full strength
        // for 60 ms.
        const float strength = s == HapticStrength::Light ? 0.3f : s == HapticStrength::Medium ? 0.6f : 1.0f;
        const Uint32 ms = s == HapticStrength::Light ? 20 : s == HapticStrength::Medium ? 35 : 60;
        SDL_HapticRumblePlay(h, strength, ms);
    });
}

void SdlHost::Load(World::Builder builder) { World::Get().Load(std::move(builder)); }

// Two units meet here: the window's size in screen coordinates and the drawable's in pixels, which
// differ on a high-density display. Input gets both, while the viewport and the capture work in
// pixels. ApplySafeArea comes last because it reads the new viewport.
void SdlHost::UpdateSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(Window(window_), &ww, &wh);
    SDL_GL_GetDrawableSize(Window(window_), &pw, &ph);
    windowWidth_ = ww;
    windowHeight_ = wh;
    pixelWidth_ = pw;
    pixelHeight_ = ph;
    viewport_ = Screen::PortraitViewport(pw, ph);
    input_->SetWindowSize(ww, wh, pw, ph, viewport_);
    float dpi = 96.0f;
    const int display = SDL_GetWindowDisplayIndex(Window(window_));
    if (float d = 0; display >= 0 && SDL_GetDisplayDPI(display, &d, nullptr, nullptr) == 0 && d > 0) dpi = d;
    // The display's dpi is scaled by pixels per screen coordinate: 96 dpi with a window 800 wide
    // and 1600 pixels across gives 192. The test on ww avoids dividing by zero.
    Screen::SetSize(viewport_.width, viewport_.height,
                    ww > 0 ? dpi * static_cast<float>(pw) / static_cast<float>(ww) : dpi);
    ApplySafeArea();
}

// Compares against what UpdateSize last stored, so it turns false again once UpdateSize has run.
bool SdlHost::SizeChanged() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(Window(window_), &ww, &wh);
    SDL_GL_GetDrawableSize(Window(window_), &pw, &ph);
    return ww != windowWidth_ || wh != windowHeight_ || pw != pixelWidth_ || ph != pixelHeight_;
}

void SdlHost::ApplySafeArea() {
    float top = options_.insetTop, bottom = options_.insetBottom;
    // A negative option means "not given" and is filled from the environment, each edge on its
    // own. The variable must hold two numbers, such as "90,40"; otherwise the negative value stays
    // and is clamped to 0 below.
    if (top < 0.0f || bottom < 0.0f) {
        float t = 0.0f, b = 0.0f;
        if (const char* v = std::getenv(kSafeAreaVariable); v && std::sscanf(v, "%f,%f", &t, &b) == 2) {
            if (top < 0.0f) top = t;
            if (bottom < 0.0f) bottom = b;
        }
    }
    // The insets are the window's edges; a bar above or below the game
    // may already cover part of them.
    const float barTop = static_cast<float>(pixelHeight_ - viewport_.y - viewport_.height);
    const float barBottom = static_cast<float>(viewport_.y);
    const float h = static_cast<float>(viewport_.height);
    top = std::clamp(top - barTop, 0.0f, h);
    // Limiting the bottom to what the top left over keeps the two from adding up to more than the
    // viewport's height.
    bottom = std::clamp(bottom - barBottom, 0.0f, h - top);
    Screen::SetInsets(top, bottom);
}

void SdlHost::Resize(int width, int height) {
    SDL_SetWindowSize(Window(window_), width, height);
    // Measures at once, so the caller need not wait for the size event to pass through the queue.
    UpdateSize();
}

std::uint32_t SdlHost::windowId() const { return window_ ? SDL_GetWindowID(Window(window_)) : 0; }

void SdlHost::SetFocused(bool focused) {
    // Repeated events of the same kind stop here, so the world hears only real changes.
    // SetBackground relies on this too when the focus was already lost.
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) {
        // The ups of fingers held now would never arrive.
        input_->CancelAll();
        Input::Reset();
    }
    World::Get().SetFocus(focused);
}

void SdlHost::SetBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    // As on a phone: a game in the background has no focus and makes no sound.
    if (background) SetFocused(false);
    if (options_.audio) SDL_PauseAudio(background ? 1 : 0);
    // Makes the next frame take a nominal time step instead of the whole time spent in the
    // background. The focus is not given back here; it returns with its own window event.
    if (!background) resumed_ = true;
    World::Get().SetPaused(background);
}

void SdlHost::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlHost::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        quit_ = true;
    } else if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: UpdateSize(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetBackground(false); break;
            default: break;
        }
    } else {
        // Anything that is neither a quit nor a window event goes to the input.
        input_->Handle(e);
    }
}

// Returns false when the run should end, or when no window or renderer exists. The world is ticked
// at most once per call, and not at all while in the background.
bool SdlHost::Frame() {
    if (!window_ || !renderer_) return false;
    HandleEvents();
    // Whether to go on; on the way out the game hears it once, while
    // everything still stands (it saves there).
    const auto keepGoing = [this] {
        // A frame limit of 0 means none. The check at the end of a frame comes after frames_ has
        // been raised, so a limit of 3 draws exactly three frames.
        const bool stopping = quit_ || stopRequested_ || Application::quitRequested ||
                              (options_.frames > 0 && frames_ >= options_.frames);
        if (stopping && !quitNotified_) {
            quitNotified_ = true;
            World::Get().NotifyQuit();
        }
        return !stopping;
    };
    if (background_) {
        // Nothing to draw and no tick: the game catches up on the time away
        // when it returns, through its offline check, as it does on a phone.
        if (SDL_Event e; SDL_WaitEventTimeout(&e, 250)) {
            // The wait has already taken this event off the queue, so it is handled by itself
            // before the rest. If none comes within 250 ms, the loop still gets to check for a
            // stop request.
            HandleEvent(e);
            HandleEvents();
        }
        // If one of those events brought the window back, the call carries on and draws a frame
        // straight away.
        if (background_) return keepGoing();
    }
    // A resize, maximize, fullscreen or move to a display of another density
    // may come without a size event.
    if (SizeChanged()) UpdateSize();

    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A fixed step replaces the measured time altogether, so ticks do not depend on how fast the
    // machine runs. It also switches off vsync and the wait at the end of the frame.
    float dt = options_.fixedDeltaTime > 0.0f
                   ? options_.fixedDeltaTime
                   : static_cast<float>(static_cast<double>(now - lastCounter_) / frequency);
    // The first frame, and the first after the background, take one frame's
    // time: the time before them is no frame's.
    if (resumed_ && options_.fixedDeltaTime <= 0.0f)
        dt = 1.0f / static_cast<float>(Application::targetFrameRate > 0 ? Application::targetFrameRate : 60);
    resumed_ = false;
    lastCounter_ = now;

    Input::NewFrame();
    World::Get().Tick(dt);
    input_->SyncTextInput();

    // Pace by vsync only when the game asks for no particular rate.
    const int interval = options_.fixedDeltaTime <= 0.0f && Application::targetFrameRate <= 0 ? 1 : 0;
    // The interval is set only when it changes, not on every frame.
    if (interval != swapInterval_) {
        SDL_GL_SetSwapInterval(interval);
        swapInterval_ = interval;
    }

    // frames_ counts finished frames, so a screenshotFrame of 1 means the first one, drawn while
    // frames_ is still 0.
    const bool screenshot = !options_.screenshotPath.empty() && frames_ + 1 == options_.screenshotFrame;
    renderer_->DrawFrame(pixelWidth_, pixelHeight_, viewport_);
    // Must happen between drawing and swapping, because the back buffer's contents are undefined
    // after the swap. The whole window is kept along with its sizes, so a later resize does not
    // upset cutting the viewport out of it.
    if (captureNext_ || screenshot) {
        captureNext_ = false;
        captureWidth_ = pixelWidth_;
        captureHeight_ = pixelHeight_;
        captureView_ = viewport_;
        std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(captureWidth_) * captureHeight_ * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        // Rows of four-byte pixels are multiples of 4 at any width, so this alignment adds no
        // padding and the buffer's size is exact.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, captureWidth_, captureHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        const std::size_t row = static_cast<std::size_t>(captureWidth_) * 4;
        capture_.resize(bottomUp.size());
        CopyRows(bottomUp.data(), row, row, captureHeight_, true, capture_.data());
        // Byte 3 of each pixel is alpha. Setting it to 255 makes the picture opaque whatever
        // blending left in the framebuffer.
        for (std::size_t i = 3; i < capture_.size(); i += 4) capture_[i] = 255;
    }
    SDL_GL_SwapWindow(Window(window_));
    ++frames_;
    if (screenshot && !SaveCapture(options_.screenshotPath))
        Log::Error("Cannot write the screenshot " + options_.screenshotPath);

    if (options_.fixedDeltaTime <= 0.0f && Application::targetFrameRate > 0) {
        // The time is counted from `now`, so ticking, drawing and the swap use up part of the
        // budget. At 50 frames a second it is 20 ms: after 8 ms of work, 12 remain and the delay
        // asks for 11. The last 2 ms are spent yielding, since a delay may overrun.
        const double budget = 1.0 / Application::targetFrameRate;
        for (;;) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent >= budget) break;
            if (budget - spent > 0.002) SDL_Delay(static_cast<Uint32>((budget - spent - 0.001) * 1000.0));
            else std::this_thread::yield();
        }
    }
    return keepGoing();
}

// Cuts the game's viewport out of the kept window image, leaving out the bars. Needs a capture to
// exist; both callers check for an empty one first.
std::vector<std::uint8_t> SdlHost::CaptureViewportRows(bool bottomFirst) const {
    const PixelRect& v = captureView_;
    const std::size_t stride = static_cast<std::size_t>(captureWidth_) * 4;
    const std::size_t row = static_cast<std::size_t>(v.width) * 4;
    std::vector<std::uint8_t> out(row * v.height);
    // The kept image's rows start at the top; the viewport's y counts from the bottom.
    const std::uint8_t* first = capture_.data() + (captureHeight_ - v.y - v.height) * stride + v.x * 4;
    CopyRows(first, stride, row, v.height, bottomFirst, out.data());
    return out;
}

bool SdlHost::SaveCapture(const std::string& path) const {
    if (capture_.empty()) return false;
    // PNG wants the top row first, which is how the capture is kept, so nothing is flipped.
    const std::vector<std::uint8_t> pixels = CaptureViewportRows(false);
    return PngWriter::Save(path, pixels.data(), captureView_.width, captureView_.height);
}

// Gives the process's exit code: 0 after a normal end, 1 when Open fails or a standard exception
// escapes, including one thrown during a frame. Nothing is torn down here; the destructor does
// that.
int SdlHost::Run(World::Builder builder) {
    try {
        if (Open()) {
            Load(std::move(builder));
            while (Frame()) {}
            return 0;
        }
    } catch (const std::exception& e) {
        // The game's own start-up failures (a broken catalogue, a scene
        // object missing) throw from the builder; they end the run alike.
        error_ = e.what();
    }
    Log::Error(error_);
    return 1;
}

}  // namespace engine
