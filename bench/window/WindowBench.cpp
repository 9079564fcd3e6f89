#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

// Whole frames of the window host on level 1 at 1280 x 720, unpaced: the window's events,
// the game's frame, drawing it and showing it in the window. Needs a display (run it under
// xvfb-run). The level is reached by the main road's script, then driven for a few seconds.
void WindowLevelFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -s \"-screen 0 1280x720x24\"");
        return;
    }
    engine::testing::TempFolder folder;
    engine::LogCapture log;
    game::GameHost::Options options;
    options.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
    options.dataDir = folder.path().string();
    options.scriptFile = (fs::path(CARPARK_SOURCE_DIR) / "tests" / "play" / "main-road.txt").string();
    options.window = true;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    game::GameHost host(options);
    if (!host.ok()) {
        state.SkipWithError("the window host did not start");
        return;
    }
    for (int f = 0; f < 300 * 60 && !game::CarParkGameRule::single; ++f) host.Run(1, kFrame);
    host.Run(4 * 60, kFrame);
    if (!game::CarParkGameRule::single) {
        state.SkipWithError("the main road did not reach level 1");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        host.Run(1, kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double median = Median(ms);
    state.counters["frame_ms_p50"] = median;
    state.counters["fps_p50"] = median > 0 ? 1000.0 / median : 0;
}
BENCHMARK(WindowLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
