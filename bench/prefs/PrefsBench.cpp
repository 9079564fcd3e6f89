#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 1000;

// A store in a fresh temporary data folder, installed as the current one, as the engine does.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        store_ = engine::SqlitePrefStore::Open(folder_);
        engine::Prefs::SetCurrent(store_.get());
        for (int i = 0; i < kKeys; ++i) keys_.push_back("garage/car" + std::to_string(i) + "/upgrade level");
    }
    ~BenchStore() {
        engine::Prefs::SetCurrent(nullptr);
        store_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bool persistent() const { return store_->IsPersistent(); }
    const std::string& key(int i) const { return keys_[static_cast<size_t>(i % kKeys)]; }

private:
    fs::path folder_;
    std::unique_ptr<engine::SqlitePrefStore> store_;
    std::vector<std::string> keys_;
};

// Per-call median of the calls timed one by one, next to the library's mean per call.
void ReportCallMedian(benchmark::State& state, std::vector<double>& nanoseconds) {
    if (nanoseconds.empty()) return;
    auto middle = nanoseconds.begin() + static_cast<std::ptrdiff_t>(nanoseconds.size() / 2);
    std::nth_element(nanoseconds.begin(), middle, nanoseconds.end());
    state.counters["call_p50_us"] = *middle / 1000.0;
}

// A durable set: written through to the file before it returns.
void BM_SetInt(benchmark::State& state) {
    BenchStore store;
    if (!store.persistent()) {
        state.SkipWithError("the store could not open its file");
        return;
    }
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::Prefs::SetInt(store.key(i), i);
        samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        ++i;
    }
    ReportCallMedian(state, samples);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    BenchStore store;
    for (int i = 0; i < kKeys; ++i) engine::Prefs::SetInt(store.key(i), i);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(engine::Prefs::GetInt(store.key(i)));
        samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        ++i;
    }
    ReportCallMedian(state, samples);
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kNanosecond);

}  // namespace

// Medians unless told otherwise: a single run's mean is easily pulled up by a checkpoint of
// the write-ahead log or by the machine being busy. Flags given on the command line come
// later and win.
int main(int argc, char** argv) {
    char repetitions[] = "--benchmark_repetitions=10";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions, aggregatesOnly};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
