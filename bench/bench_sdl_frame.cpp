// The window host on Mesa's software renderer: frames per second of the test
// scene at a phone's 1080 x 2340, and the CPU time of a frame of a screen of
// 200 labels that stayed the same against one where every label changed.
//
// Needs an X display (run under xvfb-run -a -s "-screen 0 1280x1024x24").
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/sdl/TestScene.h"
#include "backend/sdl/SdlHost.h"

namespace {
using namespace engine;

constexpr int kWidth = 1080, kHeight = 2340, kLabels = 200;

struct Bench {
    qhtest::TestScene scene;
    std::unique_ptr<SdlHost> host;
    std::vector<Text*> labels;
    std::vector<std::string> words;

    enum class Content { Scene, Labels };

    explicit Bench(Content content) {
        SdlHost::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.fixedDeltaTime = 1.0f / 60.0f;
        o.audio = false;
        o.hidden = true;
        host = std::make_unique<SdlHost>(o);
        if (!host->Open()) return;
        host->Load([this, content] {
            if (content == Content::Scene) {
                scene.Builder()();
                return;
            }
            // A screen of labels alone, so the frame's cost is theirs.
            scene.canvas = GameObject::Create("Canvas");
            scene.canvas->AddComponent<RectTransform>();
            scene.canvas->AddComponent<Canvas>();
            scene.canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080.0f, 2340.0f};
            AddLabels();
        });
        for (int i = 0; i < 10; ++i) host->Frame();
    }
    bool ok() const { return host->renderer() != nullptr; }

    // A grid of small labels over the room, in every language.
    void AddLabels() {
        GameObject* grid = qhtest::Element(scene.canvas, "Label grid", 20.0f, 700.0f, 1040.0f, 900.0f);
        const auto& langs = qhtest::Languages();
        for (const char* l : langs) words.push_back(qhtest::Translated("UPGRADE", l));
        for (int i = 0; i < kLabels; ++i) {
            const float x = static_cast<float>(i % 8) * 130.0f, y = static_cast<float>(i / 8) * 36.0f;
            Text* t = qhtest::Label(grid, "L", x, y, 128.0f, 34.0f, "", 20, Color::white(), TextAnchor::MiddleLeft);
            t->language = langs[static_cast<std::size_t>(i) % langs.size()];
            labels.push_back(t);
        }
        SetTexts(0);
    }
    void SetTexts(long round) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->text = words[i % words.size()] + " " + std::to_string(round * 1000 + static_cast<long>(i));
    }
};

void BM_TestSceneFrame(benchmark::State& state) {
    Bench b(Bench::Content::Scene);
    if (!b.ok()) {
        state.SkipWithError(b.host->error().c_str());
        return;
    }
    for (auto _ : state) b.host->Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TestSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_FrameLabelsUnchanged(benchmark::State& state) {
    Bench b(Bench::Content::Labels);
    if (!b.ok()) {
        state.SkipWithError(b.host->error().c_str());
        return;
    }
    for (auto _ : state) b.host->Frame();
}
BENCHMARK(BM_FrameLabelsUnchanged)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameLabelsAllChanged(benchmark::State& state) {
    Bench b(Bench::Content::Labels);
    if (!b.ok()) {
        state.SkipWithError(b.host->error().c_str());
        return;
    }
    long round = 1;
    for (auto _ : state) {
        b.SetTexts(round++);
        b.host->Frame();
    }
}
BENCHMARK(BM_FrameLabelsAllChanged)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
