/*
 * Measures what drawing costs, with a scripted game played in fixed steps of 1/60 s. One benchmark
 * plays up to a level and then times single pictures of it; the other plays the script from the
 * start with a new data folder each time, and is registered twice, with and without screenshots.
 * Both take their own stopwatch samples beside the library's timing and report the median as a
 * counter. The temporary folder is declared before the host, so it outlives the game that uses it.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

fs::path PlayFolder() { return fs::path(CARPARK_SOURCE_DIR) / "tests" / "play"; }

// Takes the vector by value because nth_element reorders it. An even count gives the upper of the
// two middle values: 120 samples pick index 60, the 61st smallest.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

game::GameHost::Options Options(const fs::path& data, const std::string& script) {
    game::GameHost::Options options;
    options.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
    options.dataDir = data.string();
    options.scriptFile = (PlayFolder() / script).string();
    return options;
}

// One frame of level 1 with its HUD, drawn at 1280 x 720 on the headless device: the level
// is reached by the main road's script and driven for a few seconds first.
void LevelFrame(benchmark::State& state) {
    engine::testing::TempFolder folder;
    engine::LogCapture log;
    game::GameHost host(Options(folder.path(), "main-road.txt"));
    // Ends at the first frame that sets the rule, or after 18000 frames (300 s of game time), so a
    // stuck script cannot hang the run.
    for (int f = 0; f < 300 * 60 && !game::CarParkGameRule::single; ++f) host.Run(1, kFrame);
    host.Run(4 * 60, kFrame);
    if (!game::CarParkGameRule::single) {
        state.SkipWithError("the main road did not reach level 1");
        return;
    }
    engine::PixelBuffer picture;
    std::vector<double> ms;
    for (auto _ : state) {
        host.Run(1, kFrame);
        // The stopwatch starts once the game has advanced, so the counter holds drawing alone
        // while the library's time holds both.
        const auto start = Clock::now();
        if (!engine::RenderSystem::Current().DrawPicture(1280, 720, picture)) {
            state.SkipWithError("no drawing device");
            return;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["frame_ms_p50"] = Median(ms);
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// The whole main road (splash to level 2) in wall time, with pictures at 640 x 360 and
// without; the difference is what the pictures cost.
void MainRoad(benchmark::State& state, bool pictures) {
    std::vector<double> seconds;
    for (auto _ : state) {
        engine::testing::TempFolder folder;
        engine::LogCapture log;
        game::GameHost::Options options = Options(folder.path() / "data", "main-road.txt");
        if (pictures) {
            options.screenshotDir = (folder.path() / "shots").string();
            options.screenshotWidth = 640;
            options.screenshotHeight = 360;
        }
        const auto start = Clock::now();
        {
            // The inner block destroys the host before the clock is read, so start-up and shutdown
            // both count.
            game::GameHost host(options);
            host.Run(100 * 60, kFrame);
        }
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["wall_s_p50"] = Median(seconds);
}
BENCHMARK_CAPTURE(MainRoad, with_screenshots, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(MainRoad, without_screenshots, false)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
