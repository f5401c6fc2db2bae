// Saving the store against a plain write of the same bytes, both on the real
// disk in a scratch folder. SaveData encodes the record and writes it twice
// (main file, then backup); the baseline writes the already encoded bytes to
// two files through the same DiskFileSystem::WriteAll (temporary file, then
// rename), so the difference is what encoding and the store add.
//
// Prints both medians and their ratio at the end. Repetitions, interleaved in
// random order so both see the same disk conditions, are on by default.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "platform/FileSystem.h"
#include "platform/Storage.h"
#include "platform/scene/GameObject.h"
#include "store/PersistentDict.h"
#include "store/PersistentDictCodec.h"

namespace {
std::string g_dir;

// A record shaped like the game's: twenty keys, the lists one element per rack slot.
void FillGameLikeRecord() {
    const char* ints[] = {"gold", "tutorialStep", "reviewAsked", "energy", "boostLeft", "lastLogin"};
    for (int i = 0; i < 6; ++i) PersistentDict::SetInt(ints[i], 1000 * i + 7, false);
    PersistentDict::SetFloat("freeGoldTimer", 42.5f, false);
    PersistentDict::SetFloat("soundVolume", 0.8f, false);
    PersistentDict::SetString("money", "123456789012345678901234567890", false);
    PersistentDict::SetString("version", "0.1", false);
    const char* lists[] = {"gpuLevels",     "powerSupplyLevels", "coolingLevels", "craftingType",
                           "craftingIndex", "craftingLevel",     "upgradeLevels", "boughtShopItems"};
    for (const char* k : lists)
        PersistentDict::SetIntList(k, std::make_shared<std::vector<int>>(std::vector<int>{3, 2, 2, 1, 0, 0}), false);
    PersistentDict::SetFloatList("craftingTimeLeft",
                                 std::make_shared<std::vector<float>>(std::vector<float>{1, 2.5f, 0, 0, 30, 0}),
                                 false);
    PersistentDict::SetStringList("craftingNames",
                                  std::make_shared<std::vector<std::string>>(
                                      std::vector<std::string>{"GPU", "GPU", "Cooler", "", "PowerSupply", ""}),
                                  false);
}

void BM_PersistentDictSaveData(benchmark::State& state) {
    for (auto _ : state) PersistentDict::SaveData();
    state.SetBytesProcessed(
        state.iterations() * 2 *
        static_cast<std::int64_t>(PersistentDictCodec::Encode(*PersistentDict::instance->data).size()));
}
BENCHMARK(BM_PersistentDictSaveData)->Name("PersistentDict.SaveData")->Unit(benchmark::kMicrosecond);

void BM_WriteSameBytesToTwoFiles(benchmark::State& state) {
    const std::string bytes = PersistentDictCodec::Encode(*PersistentDict::instance->data);
    engine::DiskFileSystem disk;
    const std::string main = g_dir + "/baseline.sav", backup = g_dir + "/baselineBackup.sav";
    for (auto _ : state) {
        benchmark::DoNotOptimize(disk.WriteAll(main, bytes));
        benchmark::DoNotOptimize(disk.WriteAll(backup, bytes));
    }
    state.SetBytesProcessed(state.iterations() * 2 * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteSameBytesToTwoFiles)->Name("WriteSameBytesToTwoFiles")->Unit(benchmark::kMicrosecond);

// The encoding alone, for reading the difference above.
void BM_Encode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PersistentDictCodec::Encode(*PersistentDict::instance->data));
}
BENCHMARK(BM_Encode)->Name("PersistentDictCodec.Encode")->Unit(benchmark::kMicrosecond);

// Keeps the console output and notes the median real time (in microseconds) of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=15", interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    bool repsGiven = false;
    for (int i = 1; i < argc; ++i) repsGiven |= std::string(argv[i]).starts_with("--benchmark_repetitions");
    if (!repsGiven) args.insert(args.begin() + 1, {reps.data(), interleave.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    char tmpl[] = "/tmp/qh-bench-store-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_dir = tmpl;
    {
        engine::HeadlessHost host;
        engine::Storage::Install(std::make_unique<engine::DiskFileSystem>(), g_dir, g_dir + "/app");
        host.Load([] { engine::GameObject::Create("PersistentDict")->AddComponent<PersistentDict>(); });
        FillGameLikeRecord();

        MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                      : benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const auto save = reporter.medians.find("PersistentDict.SaveData");
        const auto base = reporter.medians.find("WriteSameBytesToTwoFiles");
        if (save != reporter.medians.end() && base != reporter.medians.end() && base->second > 0) {
            const double ratio = save->second / base->second;
            std::printf(
                "\nmedian PersistentDict.SaveData: %.2f us, same bytes to two files: %.2f us, ratio %.3f "
                "(target at most 1.5)\n",
                save->second, base->second, ratio);
        }
        benchmark::Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    return 0;
}
