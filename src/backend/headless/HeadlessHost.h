#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/scene/World.h"

namespace engine {

// The test host: no window. Frames advance with chosen frame times, the
// clock is set by the test, files and preferences live in memory, and every
// log line is captured. Constructing a host resets the whole runtime.
class HeadlessHost {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    HeadlessHost();
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Builds the scene with `builder` and runs the creation pass.
    void Load(World::Builder builder);
    // Runs `frames` frames of `dt` seconds each; the clock advances with them
    // when AdvanceClockWithFrames is on.
    void Step(float dt = 1.0f / 60.0f, int frames = 1);
    // Runs frames of `dt` until `seconds` of frame time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);
    void SetFocus(bool focused);

    // UTC Unix seconds returned by Clock::UtcNow().
    void SetClock(std::int64_t unixSeconds);
    std::int64_t clock() const { return clock_; }
    bool advanceClockWithFrames = true;

    MemoryFileSystem& files() { return *files_; }
    const std::vector<LogLine>& logLines() const { return log_; }
    bool Logged(LogLevel level, const std::string& text) const;
    void ClearLog() { log_.clear(); }

    // Scripted input. Pointer events wait in Input until the next frame;
    // ids are finger ids (Input::kMouseFingerId is the mouse).
    void PointerDown(int id, float x, float y);
    void PointerMove(int id, float x, float y);
    void PointerUp(int id, float x, float y);
    // Mouse wheel notches at (x, y) (positive away from the user); they wait
    // for the next frame like the pointer events.
    void Wheel(float notches, float x, float y);
    // A finger down at (x, y) for one frame, then up for one frame.
    void Tap(float x, float y);
    // Taps the centre of the screen rectangle of the GUI object at "Root/Child"
    // path; false (and no tap) when there is no such object with a RectTransform.
    bool TapObject(const std::string& path);
    // A key down for one frame, then up for one frame.
    void KeyPress(KeyCode key);
    // Commits UTF-8 text as a keyboard would, then runs one frame.
    void TypeText(const std::string& utf8);

    // Simulates a restart of the app: the scene and all static runtime state
    // go away; files (and so preferences) survive.
    void Restart();

private:
    void Install();
    MemoryFileSystem* files_ = nullptr;
    std::vector<LogLine> log_;
    std::int64_t clock_ = 1'800'000'000;  // a fixed, readable start: 2027-01-15
    double clockFraction_ = 0.0;
};

}  // namespace engine
