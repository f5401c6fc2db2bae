// The label texts the screens rebuild every frame: a big amount with its
// suffix and a translated word, each beside the cheapest plain equivalent.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>

#include "backend/headless/HeadlessHost.h"
#include "platform/BigInt.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "text/NumberFormatter.h"
#include "text/Translator.h"

using engine::BigInt;

namespace {
const char* const LANGUAGES[] = {"English",    "Chinese",   "Spanish", "Russian", "Polish",     "French", "Japanese",
                                 "Portuguese", "Ukrainian", "Korean",  "German",  "Vietnamese", "Arabic", "Hindi"};

// The shipped table grown to the size of the finished game: a few hundred
// catalogue names and descriptions behind the fixed words.
std::string BenchTable() {
    std::string table = engine::Resources::LoadText("Translations").value_or("");
    if (!table.empty() && table.back() != '\n') table += "\n";
    for (int i = 0; i < 400; ++i) {
        const std::string key = "Research " + std::to_string(i) + ": raises the income of every card";
        table += "\"" + key + "\"";
        for (const char* l : LANGUAGES) table += ",\"" + key + " (" + l + ")\"";
        table += "\n";
    }
    return table;
}

struct TableFixture {
    engine::HeadlessHost host;
    TableFixture() {
        engine::Resources::SetOverride("Translations", BenchTable());
        Translator::Init();
        engine::Prefs::SetString("language", "French");
    }
};
}  // namespace

static void BM_FormatNumber30Digits(benchmark::State& state) {
    engine::HeadlessHost host;
    const BigInt money = *BigInt::Parse("123456789012345678901234567890");
    for (auto _ : state) benchmark::DoNotOptimize(NumberFormatter::FormatNumber(money, true, 3));
}
BENCHMARK(BM_FormatNumber30Digits);

// Baseline: the shown part of that amount as a plain double.
static void BM_SnprintfDouble3(benchmark::State& state) {
    double v = 123.456789012345678;
    char buf[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        std::snprintf(buf, sizeof buf, "%.3f", v);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_SnprintfDouble3);

// A fixed word, and a catalogue description whose text does not fit in a
// string's inline buffer.
const std::string KEYS[] = {"UPGRADE", "Research 217: raises the income of every card"};

static void BM_Translate(benchmark::State& state) {
    TableFixture fixture;
    const std::string& key = KEYS[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(Translator::Translate(key));
}
BENCHMARK(BM_Translate)->Arg(0)->Arg(1);

// Baseline: one lookup in a map of the same size.
static void BM_UnorderedMapLookup(benchmark::State& state) {
    TableFixture fixture;
    const std::unordered_map<std::string, std::string> map = Translator::GetAllValues("French");
    const std::string& key = KEYS[state.range(0)];
    for (auto _ : state) {
        auto it = map.find(key);
        benchmark::DoNotOptimize(it);
    }
}
BENCHMARK(BM_UnorderedMapLookup)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
