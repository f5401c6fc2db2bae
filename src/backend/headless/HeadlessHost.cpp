/*
 * Drives the engine's global services without a window. The constructor resets the world, puts an
 * in-memory file system under Storage and sets fixed values for the seed, locale and screen, so
 * runs start alike. Input calls only queue events; Step then advances the clock, opens an input
 * frame and ticks the world, and the tap, key and text helpers are built from those two parts.
 */
#include "backend/headless/HeadlessHost.h"

#include <memory>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/gui/RectTransform.h"

namespace engine {

HeadlessHost::HeadlessHost() {
    World::Get().Reset();
    auto fs = std::make_unique<MemoryFileSystem>();
    // Taken before ownership moves to Storage; files() relies on the installed file system staying
    // alive.
    files_ = fs.get();
    Storage::Install(std::move(fs), "/persistent", "/appdata");
    // Comes after the storage set-up because it loads the preferences, which live in those files.
    Install();
    Random::Seed(12345);
    Locale::SetSystemLanguage(SystemLanguage::English);
    Locale::SetDecimalSeparator(".");
    Screen::SetSize(1080, 2340);
    Screen::SetInsets(0.0f, 0.0f);
    Screen::SetDeviceType(DeviceType::Handheld);
    Resources::ClearOverrides();
    Input::Reset();
}

HeadlessHost::~HeadlessHost() {
    // The world goes first, while the log and clock callbacks still work. Both capture this host,
    // so they are removed before it is gone.
    World::Get().Reset();
    Log::Install(nullptr);
    Clock::Install(nullptr);
}

void HeadlessHost::Install() {
    Log::Install([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
    Clock::Install([this] { return clock_; });
    Prefs::Load();
}

void HeadlessHost::Load(World::Builder builder) { World::Get().Load(std::move(builder)); }

void HeadlessHost::Step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (advanceClockWithFrames) {
            // The clock counts whole seconds and the remainder is carried over: with a dt of 0.25,
            // every fourth frame adds one second.
            clockFraction_ += dt;
            const auto whole = static_cast<std::int64_t>(clockFraction_);
            clock_ += whole;
            clockFraction_ -= static_cast<double>(whole);
        }
        Input::NewFrame();
        World::Get().Tick(dt);
    }
}

void HeadlessHost::Run(float seconds, float dt) {
    // Rounds to the nearest frame count: 0.04 s at 1/60 s is 2.4 frames, so 2 are run.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(dt, frames);
}

void HeadlessHost::SetFocus(bool focused) { World::Get().SetFocus(focused); }

void HeadlessHost::SetClock(std::int64_t unixSeconds) {
    clock_ = unixSeconds;
    clockFraction_ = 0.0;
}

bool HeadlessHost::Logged(LogLevel level, const std::string& text) const {
    for (auto& l : log_)
        if (l.level == level && l.text == text) return true;
    return false;
}

void HeadlessHost::PointerDown(int id, float x, float y) { Input::PointerDown(id, x, y); }
void HeadlessHost::PointerMove(int id, float x, float y) { Input::PointerMove(id, x, y); }
void HeadlessHost::PointerUp(int id, float x, float y) { Input::PointerUp(id, x, y); }
void HeadlessHost::Wheel(float notches, float x, float y) { Input::MouseWheel(notches, x, y); }

void HeadlessHost::Tap(float x, float y) {
    PointerDown(0, x, y);
    // This frame lets the game see the finger down before the release is queued.
    Step();
    PointerUp(0, x, y);
    Step();
}

bool HeadlessHost::TapObject(const std::string& path) {
    GameObject* o = World::Get().Find(path);
    RectTransform* rt = RectTransform::Of(o);
    if (!rt) return false;
    const Rect r = rt->GetScreenRect();
    Tap(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return true;
}

void HeadlessHost::KeyPress(KeyCode key) {
    Input::KeyDown(key);
    Step();
    Input::KeyUp(key);
    Step();
}

void HeadlessHost::TypeText(const std::string& utf8) {
    Input::TextInput(utf8);
    Step();
}

void HeadlessHost::Restart() {
    World::Get().Reset();
    Input::Reset();
    // Installs the callbacks again and rereads the preferences from the surviving files. The clock
    // and the captured log lines carry on unchanged.
    Install();
}

}  // namespace engine
