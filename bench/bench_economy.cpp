// One frame of the economy with a full rig: every slot of every kind
// installed at the catalogue's last entries, so each rate reads 18 catalogue
// numbers. The frame is the wallet's step (income through every rate) plus
// the balance and rate texts it shows. Reported as a share of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "backend/headless/HeadlessHost.h"
#include "crafting/CraftingManager.h"
#include "economy/AllUpgrades.h"
#include "economy/EquipmentManager.h"
#include "economy/MoneyManager.h"
#include "economy/UpgradesManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "store/PersistentDict.h"
#include "ui/UIManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct FullRig {
    engine::HeadlessHost host;
    MoneyManager* wallet = nullptr;

    FullRig() {
        auto catalogue = AllUpgrades::Load();
        host.Load([&] {
            engine::GameObject::Create("Store")->AddComponent<PersistentDict>();
            engine::GameObject* managers = engine::GameObject::Create("Managers");
            wallet = managers->AddComponent<MoneyManager>();
            auto* rig = managers->AddComponent<EquipmentManager>();
            auto* research = managers->AddComponent<UpgradesManager>();
            managers->AddComponent<CraftingManager>();
            managers->AddComponent<UIManager>();
            rig->equipmentCatalog = catalogue;
            research->equipmentCatalog = catalogue;
            const auto top = [](std::size_t n) { return std::make_shared<std::vector<int>>(6, static_cast<int>(n)); };
            rig->SetGPULevels(top(catalogue->gpuTypes.size()));
            rig->SetPowerSupplyLevels(top(catalogue->powerSupplyTypes.size()));
            rig->SetCoolingLevels(top(catalogue->coolingTypes.size()));
        });
        host.Step();
        engine::Time::deltaTime = 1.0f / 60.0f;
    }
};

void BM_EconomyFrame(benchmark::State& state) {
    FullRig scene;
    for (auto _ : state) {
        scene.wallet->Update();
        benchmark::DoNotOptimize(scene.wallet->BalanceText());
        benchmark::DoNotOptimize(scene.wallet->RateText());
    }
    // Elapsed seconds per (iterations x frame / 100): the percent of a frame one step takes.
    state.counters["percent_of_60fps_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EconomyFrame)->Unit(benchmark::kMicrosecond);

// The rates alone, as the rest of the interface polls them each frame.
void BM_GPUUsageRate(benchmark::State& state) {
    FullRig scene;
    for (auto _ : state) benchmark::DoNotOptimize(EquipmentManager::instance->GetGPUUsageRate());
}
BENCHMARK(BM_GPUUsageRate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
