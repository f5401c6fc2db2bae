// The shipped game in the real window at the default 540 x 1170: the CPU a
// frame of the Home tab costs the whole process (game, driver and software
// rasterizer), the draw calls it makes, and the memory left after a visit of
// every screen in every language.
//
//   bench_sdl_game [--shots DIR] [benchmark flags]
//
// Needs an X display (xvfb-run -a -s "-screen 0 1280x1024x24"). Mesa's
// software rasterizer is kept to one thread (LP_NUM_THREADS=1 unless set), so
// the figure is the cost of a frame, not how many cores hide it. The save
// goes to a fresh temporary folder. --shots writes pictures of Home, Crafting,
// Upgrade, Shop and the inspector into DIR (both room states) and exits.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/SdlHost.h"
#include "content/GameScene.h"
#include "platform/Clock.h"
#include "platform/render/Camera.h"
#include "economy/EquipmentManager.h"
#include "platform/render/SceneQuery.h"
#include "store/PersistentDict.h"
#include "ui/Babysitter.h"
#include "ui/LanguageDetector.h"
#include "ui/UIManager.h"

namespace {
using namespace engine;

// --- draw calls, counted at the GL entry points the renderer calls ---------
// libepoxy dispatches through writable function pointers; a counting wrapper
// sits in front of each. The first call of an entry point may swap its
// pointer for the resolved one, so each wrapper puts itself back afterwards.
long g_draws = 0;

template <class Fn>
struct Counted {
    static inline Fn* slot = nullptr;
    static inline Fn next = nullptr;
    static void Install(Fn* s, Fn wrapper) {
        if (*s == wrapper) return;
        slot = s;
        next = *s;
        *s = wrapper;
    }
    template <class... A>
    static void Call(Fn wrapper, A... args) {
        ++g_draws;
        next(args...);
        if (*slot != wrapper) Install(slot, wrapper);
    }
};
using DrawArrays = decltype(epoxy_glDrawArrays);
using DrawElements = decltype(epoxy_glDrawElements);
using DrawArraysInstanced = decltype(epoxy_glDrawArraysInstanced);
using DrawElementsInstanced = decltype(epoxy_glDrawElementsInstanced);
void GLAPIENTRY CountArrays(GLenum m, GLint f, GLsizei c) { Counted<DrawArrays>::Call(CountArrays, m, f, c); }
void GLAPIENTRY CountElements(GLenum m, GLsizei c, GLenum t, const void* i) {
    Counted<DrawElements>::Call(CountElements, m, c, t, i);
}
void GLAPIENTRY CountArraysInstanced(GLenum m, GLint f, GLsizei c, GLsizei n) {
    Counted<DrawArraysInstanced>::Call(CountArraysInstanced, m, f, c, n);
}
void GLAPIENTRY CountElementsInstanced(GLenum m, GLsizei c, GLenum t, const void* i, GLsizei n) {
    Counted<DrawElementsInstanced>::Call(CountElementsInstanced, m, c, t, i, n);
}
void CountDraws() {
    Counted<DrawArrays>::Install(&epoxy_glDrawArrays, CountArrays);
    Counted<DrawElements>::Install(&epoxy_glDrawElements, CountElements);
    Counted<DrawArraysInstanced>::Install(&epoxy_glDrawArraysInstanced, CountArraysInstanced);
    Counted<DrawElementsInstanced>::Install(&epoxy_glDrawElementsInstanced, CountElementsInstanced);
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double RssMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// --- the game ---------------------------------------------------------------
enum class Room { Fresh, Full };

struct Game {
    static constexpr std::int64_t kStartTime = 1'800'000'000;
    std::string dataDir;
    std::unique_ptr<SdlHost> host;

    explicit Game(Room room) {
        std::string dir = (std::filesystem::temp_directory_path() / "qh-bench-XXXXXX").string();
        if (mkdtemp(dir.data())) dataDir = dir;
        setenv("QUERNHOLD_DATA_DIR", dataDir.c_str(), 1);
        SdlHost::Options o;
        o.fixedDeltaTime = 1.0f / 60.0f;
        o.audio = false;
        host = std::make_unique<SdlHost>(o);
        // The wall clock follows the frames, so that a slow frame is not taken
        // for time spent away and runs can be compared picture by picture.
        Clock::Install([this] { return kStartTime + host->frameCount() / 60; });
        if (!host->Open()) return;
        host->Load(BuildGameScene);
        Frames(30);
        // Past the tutorial; the full room has every slot on the last catalogue entry.
        PersistentDict::SetInt(Babysitter::STEP_KEY, 99, false);
        if (room == Room::Full) Fill();
        Frames(60);
    }
    ~Game() {
        host.reset();
        Clock::Install({});
        std::error_code ignored;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
    }
    bool ok() const { return host && host->renderer() != nullptr; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame();
    }

    static void Fill() {
        EquipmentManager* rig = EquipmentManager::instance;
        const auto& c = *rig->equipmentCatalog;
        auto last = [](std::size_t entries) {
            return std::make_shared<std::vector<int>>(6, static_cast<int>(entries));
        };
        rig->SetGPULevels(last(c.gpuTypes.size()));
        rig->SetPowerSupplyLevels(last(c.powerSupplyTypes.size()));
        rig->SetCoolingLevels(last(c.coolingTypes.size()));
        rig->UpdateAllEquipment();
    }
};

void Report(benchmark::State& state, const std::vector<double>& cpu, long draws, long frames) {
    state.counters["cpu_ms_median"] = Median(cpu);
    state.counters["draws"] = frames ? static_cast<double>(draws) / static_cast<double>(frames) : 0.0;
    state.counters["rss_mb"] = RssMb();
}

void BM_HomeFrame(benchmark::State& state, Room room) {
    Game g(room);
    if (!g.ok()) {
        state.SkipWithError(g.host->error().c_str());
        return;
    }
    CountDraws();
    std::vector<double> cpu;
    const long before = g_draws;
    for (auto _ : state) {
        const double t = ProcessCpuMs();
        g.host->Frame();
        cpu.push_back(ProcessCpuMs() - t);
    }
    Report(state, cpu, g_draws - before, static_cast<long>(cpu.size()));
}
// The same with the camera stirring a little every frame, so nothing of the
// room can be reused from the frame before.
void BM_HomeFrameCameraMoving(benchmark::State& state) {
    Game g(Room::Full);
    if (!g.ok()) {
        state.SkipWithError(g.host->error().c_str());
        return;
    }
    CountDraws();
    Transform& camera = Camera::main()->transform();
    const glm::vec3 rest = camera.localPosition;
    std::vector<double> cpu;
    const long before = g_draws;
    for (auto _ : state) {
        camera.localPosition = rest + glm::vec3(0.0f, 0.0f, cpu.size() % 2 ? 1e-3f : -1e-3f);
        const double t = ProcessCpuMs();
        g.host->Frame();
        cpu.push_back(ProcessCpuMs() - t);
    }
    Report(state, cpu, g_draws - before, static_cast<long>(cpu.size()));
}
BENCHMARK(BM_HomeFrameCameraMoving)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(60);

BENCHMARK_CAPTURE(BM_HomeFrame, fresh, Room::Fresh)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_HomeFrame, full, Room::Full)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(60);

const char* const kLanguages[] = {"English",    "Chinese",   "Spanish", "Russian", "Polish",     "French", "Japanese",
                                  "Portuguese", "Ukrainian", "Korean",  "German",  "Vietnamese", "Arabic", "Hindi"};

// Every tab and sub-tab and the inspector, in every language, on the full
// room; the figure is the resident memory at the end.
void BM_EveryScreenEveryLanguage(benchmark::State& state) {
    for (auto _ : state) {
        Game g(Room::Full);
        if (!g.ok()) {
            state.SkipWithError(g.host->error().c_str());
            return;
        }
        UIManager* ui = UIManager::instance;
        for (const char* language : kLanguages) {
            for (LanguageDetector* d : ActiveComponentsInScene<LanguageDetector>()) d->SetLanguage(language);
            g.Frames(3);
            for (int tab = 0; tab < 4; ++tab) {
                ui->SwitchTab(tab);
                g.Frames(5);
                if (tab == 2)
                    for (int sub = 0; sub < 4; ++sub) {
                        ui->SwitchUpgradeTab(sub);
                        g.Frames(5);
                    }
                if (tab == 3)
                    for (int sub = 0; sub < 2; ++sub) {
                        ui->SwitchShopTab(sub);
                        g.Frames(5);
                    }
            }
            ui->SwitchTab(0);
            g.Frames(10);
            EquipmentManager::instance->SetIsInspecting(true);
            g.Frames(10);
            EquipmentManager::instance->SetIsInspecting(false);
            g.Frames(10);
        }
        state.counters["rss_mb"] = RssMb();
    }
}
BENCHMARK(BM_EveryScreenEveryLanguage)->Unit(benchmark::kSecond)->Iterations(1);

// --- pictures for comparing the look ----------------------------------------
int Shots(const std::string& dir) {
    for (Room room : {Room::Fresh, Room::Full}) {
        Game g(room);
        if (!g.ok()) {
            std::fprintf(stderr, "%s\n", g.host->error().c_str());
            return 1;
        }
        const std::string prefix = dir + "/" + (room == Room::Fresh ? "fresh-" : "full-");
        auto shot = [&](const char* name) {
            g.host->CaptureNextFrame();
            g.host->Frame();
            if (!g.host->SaveCapture(prefix + name + ".png")) std::fprintf(stderr, "cannot write %s\n", name);
        };
        UIManager* ui = UIManager::instance;
        const char* names[] = {"home", "crafting", "upgrade", "shop"};
        for (int tab = 0; tab < 4; ++tab) {
            ui->SwitchTab(tab);
            g.Frames(90);
            shot(names[tab]);
        }
        ui->SwitchTab(0);
        g.Frames(30);
        // The fresh room has no card yet: inspect its power supply.
        EquipmentManager::instance->currentInspectingEquipmentType = room == Room::Fresh ? 1 : 0;
        EquipmentManager::instance->inspectingItemIndex = 0;
        EquipmentManager::instance->SetIsInspecting(true);
        g.Frames(120);
        shot("inspector");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "1", 0);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--shots") == 0) return Shots(argv[i + 1]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
