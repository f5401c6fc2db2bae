// The GUI's hot paths next to plain baselines in the same run:
//  - the EventSystem's hit test over a screen of 300 elements, against a plain
//    loop over 300 rectangles;
//  - the layout of a 30-row list, against 30 plain rectangle assignments.
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

using namespace engine;

namespace {

constexpr int kCols = 15, kRows = 20;  // 300 elements
// The pitch tiles the 1080 x 2340 screen exactly: 15 x 72 = 1080 and 20 x 117 = 2340. Change it
// together with the Screen::SetSize calls and the two moduli in QueryPoints.
constexpr float kW = 72.0f, kH = 117.0f;

// Both anchors and the pivot sit at one corner, so size is the rectangle's own size whatever the
// parent measures, and pos is the offset of that corner.
RectTransform* AddRect(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    auto* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A phone screen tiled with 300 images that take taps.
void BuildGrid() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // Cells are 70 x 115 on a 72 x 117 pitch, so a point at x = 71 lies in a gap and hits no cell.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            AddRect("Cell", canvas, {c * kW, r * kH}, {kW - 2, kH - 2})->gameObject()->AddComponent<Image>();
}

// Query points spread over the screen, the same for both loops.
std::vector<glm::vec2> QueryPoints() {
    std::vector<glm::vec2> pts;
    // A fixed seed gives every run the same points. The unsigned product wraps by definition, and
    // the shift drops the low bits, which repeat quickly in such a generator. The first x comes
    // out as 1038, in the last column.
    unsigned s = 12345;
    for (int i = 0; i < 256; ++i) {
        s = s * 1103515245u + 12345u;
        const float x = static_cast<float>((s >> 8) % 1080);
        s = s * 1103515245u + 12345u;
        const float y = static_cast<float>((s >> 8) % 2340);
        pts.push_back({x, y});
    }
    return pts;
}

void BM_HitTest300Elements(benchmark::State& state) {
    HeadlessHost host;
    Screen::SetSize(1080, 2340);
    host.Load(BuildGrid);
    host.Step();
    EventSystem* es = EventSystem::current;
    const auto pts = QueryPoints();
    es->Raycast(pts[0]);  // the frame's hit list
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps because there are 256 points, a power of two: iteration 256 asks for
        // pts[0] again.
        benchmark::DoNotOptimize(es->Raycast(pts[i++ & 255]));
    }
}
BENCHMARK(BM_HitTest300Elements);

void BM_PlainLoop300Rects(benchmark::State& state) {
    std::vector<Rect> rects;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) rects.push_back({c * kW, r * kH, kW - 2, kH - 2});
    const auto pts = QueryPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec2 p = pts[i++ & 255];
        const Rect* hit = nullptr;
        // Walks from the last rectangle added, as the topmost would be found first. The cost
        // depends on the point: cell (19, 14) matches at once, cell (0, 0) after 300 tests, and a
        // gap tests all 300 and leaves hit null.
        for (auto it = rects.rbegin(); it != rects.rend(); ++it)
            if (it->Contains(p.x, p.y)) {
                hit = &*it;
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PlainLoop300Rects);

// For scale: building the frame's hit list (once a frame, and after events).
void BM_HitListBuild300Elements(benchmark::State& state) {
    HeadlessHost host;
    Screen::SetSize(1080, 2340);
    host.Load(BuildGrid);
    host.Step();
    EventSystem* es = EventSystem::current;
    for (auto _ : state) {
        // Without this the list would be reused after the first pass. The timing also includes one
        // query, which lands in column 6, row 4.
        es->InvalidateHits();
        benchmark::DoNotOptimize(es->Raycast({500, 500}));
    }
}
BENCHMARK(BM_HitListBuild300Elements);

// A list like the game's: 30 rows, each with an icon and a label.
void BM_Layout30Rows(benchmark::State& state) {
    HeadlessHost host;
    RectTransform* content = nullptr;
    host.Load([&] {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        content = AddRect("Content", canvas, {0, 0}, {1000, 0});
        // Replaces the corner AddRect chose with the top left, so the list keeps its top edge as
        // the fitter changes its height.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->spacing = 8;
        group->childForceExpandHeight = false;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 30; ++i) {
            auto* row = AddRect("Row", content->gameObject(), {0, 0}, {100, 100});
            row->gameObject()->AddComponent<Image>();
            // The layout works from this height, not the 100 passed to AddRect. With the spacing
            // of 8, rows repeat every 168, the step BM_Assign30Rects uses.
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 160;
            AddRect("Icon", row->gameObject(), {10, 10}, {140, 140})->gameObject()->AddComponent<Image>();
            AddRect("Label", row->gameObject(), {160, 10}, {600, 140})->gameObject()->AddComponent<Text>();
        }
    });
    for (auto _ : state) {
        // Forces a full pass although nothing changed since the last one; no frame is stepped, so
        // drawing and updates stay out of the figure.
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        benchmark::DoNotOptimize(content->sizeDelta);
    }
}
BENCHMARK(BM_Layout30Rows);

void BM_Assign30Rects(benchmark::State& state) {
    HeadlessHost host;
    std::vector<RectTransform*> rows;
    host.Load([&] {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 30; ++i) rows.push_back(AddRect("Row", canvas, {0, 0}, {100, 100}));
    });
    float y = 0.0f;
    for (auto _ : state) {
        // Moves every row on each pass, so the positions written are new ones. On the first pass
        // row 2 goes to -1 - 336 = -337.
        y += 1.0f;
        for (int i = 0; i < 30; ++i) {
            RectTransform* r = rows[i];
            r->anchorMin = r->anchorMax = {0, 1};
            r->sizeDelta = {1000, 160};
            r->SetAnchoredPosition({500, -y - 168.0f * i});
        }
        benchmark::DoNotOptimize(rows.back()->sizeDelta);
    }
}
BENCHMARK(BM_Assign30Rects);

}  // namespace

BENCHMARK_MAIN();
