#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Engine.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataManager.h"
#include "shell/data/VexDataText.h"
#include "shell/data/VexLookup.h"

namespace {
using Clock = std::chrono::steady_clock;
using game::VexDataManager;

// Per-call median of the calls timed one by one, next to the library's mean per call.
void ReportCallMedian(benchmark::State& state, std::vector<double>& nanoseconds) {
    if (nanoseconds.empty()) return;
    auto middle = nanoseconds.begin() + static_cast<std::ptrdiff_t>(nanoseconds.size() / 2);
    std::nth_element(nanoseconds.begin(), middle, nanoseconds.end());
    state.counters["call_p50_us"] = *middle / 1000.0;
}

// Times each call alone; what a call returns is destroyed after its time is taken.
template <class Fn>
void TimeCalls(benchmark::State& state, Fn call) {
    std::vector<double> samples;
    for (auto _ : state) {
        auto start = Clock::now();
        auto result = call();
        samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        benchmark::DoNotOptimize(result);
    }
    ReportCallMedian(state, samples);
}

// The shipped tables installed as the current ones, with an in-memory store holding some
// progress, as a run of the game would have.
class LoadedTables {
public:
    LoadedTables() {
        engine::Prefs::SetCurrent(&store_);
        VexDataManager::SetCurrent(&tables_);
        loaded_ = tables_.Initialize("vex_data", false);
        engine::Prefs::SetInt("car1_Paint2_isunlcok", 1);
        engine::Prefs::SetString("car1_nowpaint", "car1_Paint2");
        engine::Prefs::SetInt("car1_nowLevel", 3);
    }
    ~LoadedTables() {
        VexDataManager::SetCurrent(nullptr);
        engine::Prefs::SetCurrent(nullptr);
    }
    bool loaded() const { return loaded_; }
    const game::VexDataDictionary* dictionary() const { return tables_.dictionary(); }

private:
    engine::MemoryPrefStore store_;
    VexDataManager tables_;
    bool loaded_ = false;
};

// Reading the file and building the tables, as the first use of the data does. Each call
// gets a fresh engine, so the resource is read from its file, not from the engine's cache.
void BM_LoadShippedTables(benchmark::State& state) {
    if (!game::LoadVexDataText()) {
        state.SkipWithError("vex_data was not found");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto tables = std::make_unique<VexDataManager>();
        state.ResumeTiming();
        auto start = Clock::now();
        tables->Initialize("vex_data", false);
        samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        state.PauseTiming();
        tables.reset();
        engine.reset();
        state.ResumeTiming();
    }
    ReportCallMedian(state, samples);
}
BENCHMARK(BM_LoadShippedTables);

// The table text already in memory: the parse and index alone.
void BM_ParseShippedTables(benchmark::State& state) {
    std::optional<std::string> text = game::LoadVexDataText();
    if (!text) {
        state.SkipWithError("vex_data was not found");
        return;
    }
    TimeCalls(state, [&] {
        auto tables = std::make_unique<VexDataManager>();
        tables->InitializeFromText(*text);
        return tables;
    });
}
BENCHMARK(BM_ParseShippedTables);

// A car with its kind, chosen paint and wheel and fifteen listed items: 19 records.
void BM_CarLookup(benchmark::State& state) {
    LoadedTables tables;
    if (!tables.loaded()) {
        state.SkipWithError("vex_data was not found");
        return;
    }
    TimeCalls(state, [&] { return game::TryGetRecord<game::VexCarData>(tables.dictionary(), "car1"); });
}
BENCHMARK(BM_CarLookup);

void BM_FieldSetInMemoryStore(benchmark::State& state) {
    LoadedTables tables;
    auto car = game::TryGetRecord<game::VexCarData>(tables.dictionary(), "car1").record;
    int money = 0;
    TimeCalls(state, [&] {
        car->set_money(++money);
        return money;
    });
}
BENCHMARK(BM_FieldSetInMemoryStore);

// The same set written through to the game's SQLite store before it returns.
void BM_FieldSetDurableStore(benchmark::State& state) {
    LoadedTables tables;
    engine::testing::TempFolder folder;
    auto store = engine::SqlitePrefStore::Open(folder.path());
    if (!store->IsPersistent()) {
        state.SkipWithError("the store could not open its file");
        return;
    }
    engine::Prefs::SetCurrent(store.get());
    auto car = game::TryGetRecord<game::VexCarData>(tables.dictionary(), "car1").record;
    int money = 0;
    TimeCalls(state, [&] {
        car->set_money(++money);
        return money;
    });
    engine::Prefs::SetCurrent(nullptr);
}
BENCHMARK(BM_FieldSetDurableStore);

}  // namespace
