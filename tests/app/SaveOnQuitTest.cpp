// The game's program in a real window, ended in the middle of play by closing
// its window or by SIGTERM: it saves first, and the next start loads that.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/BigInt.h"
#include "store/PersistentDictCodec.h"
#include "store/PersistentDictData.h"

// Last: the X headers define words such as Status as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#undef Status

extern char** environ;

namespace {
namespace fs = std::filesystem;

std::string OutDir() {
    const char* dir = std::getenv("QH_APP_TEST_OUT");
    return dir ? dir : ".";
}

std::optional<PersistentDictData> ReadSave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    PersistentDictData record;
    if (PersistentDictCodec::Decode(bytes.str(), record) != PersistentDictCodec::Status::Ok) return std::nullopt;
    return record;
}

engine::BigInt MoneyOf(const PersistentDictData& record) {
    return engine::BigInt::Parse(record.GetString("money")).value_or(engine::BigInt(-1));
}

// A saved game past the tutorial whose four cards earn 4 a second.
void WriteSavedGame(const std::string& folder, int mark) {
    PersistentDictData record;
    record.SetInt("have_save", 1);
    record.SetInt("tutorial_step", 8);
    record.SetInt("gold", 100);
    record.SetInt("last_system_time", mark);
    record.SetString("money", "1000");
    record.SetIntList("gpu_levels", std::make_shared<std::vector<int>>(std::vector<int>{1, 1, 1, 1, 0, 0}));
    record.SetIntList("power_supply_levels", std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
    record.SetIntList("cooling_levels", std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0, 0, 0, 0}));
    fs::create_directories(folder);
    std::ofstream(folder + "/persistentDict.sav", std::ios::binary) << PersistentDictCodec::Encode(record);
}

pid_t StartGame(const std::string& data, const std::vector<std::string>& args) {
    std::vector<std::string> env;
    // Ours come last and must be the only ones: a variable named twice is read at its first.
    const auto ours = [](const char* e) {
        return std::strncmp(e, "QUERNHOLD_DATA_DIR=", 19) == 0 || std::strncmp(e, "ASAN_OPTIONS=", 13) == 0;
    };
    for (char** e = environ; *e; ++e)
        if (!ours(*e)) env.emplace_back(*e);
    env.push_back("QUERNHOLD_DATA_DIR=" + data);
#if defined(__SANITIZE_ADDRESS__)
    env.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
#endif
    std::vector<std::string> argv = {QH_GAME_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> a, e;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    for (auto& s : env) e.push_back(s.data());
    e.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, QH_GAME_BINARY, nullptr, nullptr, a.data(), e.data()) != 0) return -1;
    return pid;
}

// The exit status, or -1 when the game did not end within the time.
int WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The top-level window of process `pid`, found by the _NET_WM_PID its toolkit sets.
Window WindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    std::vector<Window> pending = {DefaultRootWindow(display)};
    while (!pending.empty()) {
        const Window w = pending.back();
        pending.pop_back();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &value) == Success &&
            value) {
            const bool match = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
            XFree(value);
            if (match) return w;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, w, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) pending.push_back(children[i]);
            if (children) XFree(children);
        }
    }
    return 0;
}

// What a window manager sends when the player clicks the close box.
bool CloseWindow(pid_t pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Window window = 0;
    WaitUntil([&] { return (window = WindowOf(display, pid)) != 0; }, std::chrono::seconds(20));
    if (window) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &e);
        XFlush(display);
    }
    XCloseDisplay(display);
    return window != 0;
}

struct Ending {
    const char* what;
    std::function<bool(pid_t)> end;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.what; }

class SaveOnQuit : public ::testing::TestWithParam<Ending> {};

TEST_P(SaveOnQuit, TheStateAtTheEndIsWhatTheNextStartLoads) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    const std::string data = OutDir() + "/quit-" + std::string(GetParam().what);
    const std::string main = data + "/persistentDict.sav";
    fs::remove_all(data);
    const int mark = static_cast<int>(std::time(nullptr));
    WriteSavedGame(data, mark);

    const pid_t game = StartGame(data, {});
    ASSERT_GT(game, 0);
    // Playing: the clock mark in the file moves once a second; money reaches
    // the file only with the periodic save five seconds in, or at the end.
    const bool playing = WaitUntil(
        [&] {
            const auto save = ReadSave(main);
            return save && save->GetInt("last_system_time") > mark;
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(playing);
    const engine::BigInt before = MoneyOf(*ReadSave(main));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));

    ASSERT_TRUE(GetParam().end(game));
    ASSERT_EQ(WaitFor(game, std::chrono::seconds(20)), 0);
    const auto atEnd = ReadSave(main);
    ASSERT_TRUE(atEnd);
    const engine::BigInt closed = MoneyOf(*atEnd);
    EXPECT_GT(closed, before);  // what was earned since the last save reached the file
    EXPECT_EQ(ReadSave(data + "/persistentDictBackup.sav")->GetString("money"), atEnd->GetString("money"));

    // The next start picks up exactly there (and saves again when it stops).
    const pid_t again = StartGame(data, {"--frames", "2"});
    ASSERT_GT(again, 0);
    ASSERT_EQ(WaitFor(again, std::chrono::seconds(30)), 0);
    const engine::BigInt reloaded = MoneyOf(*ReadSave(main));
    EXPECT_GE(reloaded, closed);
    EXPECT_LT(reloaded, closed + engine::BigInt(4 * 10));
}

INSTANTIATE_TEST_SUITE_P(Endings, SaveOnQuit,
                         ::testing::Values(Ending{"window-closed", CloseWindow},
                                           Ending{"sigterm", [](pid_t pid) { return kill(pid, SIGTERM) == 0; }}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
