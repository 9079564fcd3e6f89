#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "shell/scenes/ChangeScene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSeed = 45;

// This thread's processor time: on a shared machine, what the game itself costs.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

fs::path PlayFolder() { return fs::path(CARPARK_SOURCE_DIR) / "tests" / "play"; }

// A fresh process starts with these once-per-run flags clear; one benchmark plays many runs.
void AsAFreshProcess() {
    game::SDKManager::firstInit = true;
    game::CorvaneAdsManagers::firstInit = true;
    game::CorvaneAdsManagers::isBannerWantShowNow = false;
    game::CorvaneAdsManagers::bannerLoaded = false;
    game::PromotSystem::PromotSystemManagers::firstInit = true;
    game::PromotMoreGamesList::cachePreReadyToShow = false;
    game::ChangeScene::lastSceneName.clear();
}

// One whole level played headless from its script, the way the play suite runs it: from the
// splash through the menus to the win panel, with the physics, the level rule, the HUD and
// the tweens all running. Reports the median wall time per second of game time.
// levelN.txt starts from a player who has won levels 1 to N-1, as the play suite prepares it.
void PrepareWonUpTo(const fs::path& folder, int levelsWon) {
    auto store = engine::SqlitePrefStore::Open(folder);
    store->SetInt("hasStartUpBefore", 1);
    for (int k = 1; k <= levelsWon; ++k) {
        store->SetInt("level" + std::to_string(k) + "_nowStars", 3);
        store->SetInt("level" + std::to_string(k + 1) + "_isunlcok", 1);
    }
    if (levelsWon > 0) store->SetInt("UserData_nowlevel", levelsWon);
    store->Save();
}

// levelsWon < 0: a fresh install.
void PlayScript(benchmark::State& state, const std::string& script, int levelsWon) {
    std::vector<double> perGameSecond, perLevelSecond, cpuPerLevelSecond;
    double gameSeconds = 0, levelSeconds = 0;
    bool won = true;
    for (auto _ : state) {
        state.PauseTiming();
        engine::testing::TempFolder folder;
        if (levelsWon >= 0) PrepareWonUpTo(folder.path(), levelsWon);
        AsAFreshProcess();
        engine::LogCapture log;
        game::GameHost::Options options;
        options.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
        options.dataDir = folder.path().string();
        options.scriptFile = (PlayFolder() / script).string();
        // Levels with random traffic or animals play the same drive at every pass, so passes
        // and builds compare.
        options.seed = kSeed;
        game::GameHost host(options);
        state.ResumeTiming();

        // Until the win panel has been up for a few seconds, or the script's level is lost.
        const auto start = Clock::now();
        auto levelStart = start;
        double levelCpuStart = CpuSeconds();
        long frames = 0, levelFrames = 0, afterWin = -1;
        for (; frames < 300 * 60 && afterWin < 5 * 60; ++frames) {
            host.Run(1, kFrame);
            game::CarParkGameRule* rule = game::CarParkGameRule::single.get();
            if (rule && levelFrames++ == 0) {
                levelStart = Clock::now();
                levelCpuStart = CpuSeconds();
            }
            if (afterWin >= 0 || (rule && rule->isWin)) ++afterWin;
        }
        const auto end = Clock::now();
        const double levelCpu = CpuSeconds() - levelCpuStart;
        const double wall = std::chrono::duration<double>(end - start).count();
        const double levelWall = std::chrono::duration<double>(end - levelStart).count();

        state.PauseTiming();
        gameSeconds = static_cast<double>(frames) * kFrame;
        perGameSecond.push_back(wall / gameSeconds);
        // The level alone, from its first frame to the win panel.
        levelSeconds = static_cast<double>(levelFrames - 1) * kFrame;
        if (levelFrames > 1) {
            perLevelSecond.push_back(levelWall / levelSeconds);
            cpuPerLevelSecond.push_back(levelCpu / levelSeconds);
        }
        won = won && afterWin >= 0;
        state.ResumeTiming();
    }
    if (!won) state.SkipWithError(("the script " + script + " did not win its level").c_str());
    auto median = [](std::vector<double>& v) {
        auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), middle, v.end());
        return *middle;
    };
    if (!perGameSecond.empty()) {
        const double m = median(perGameSecond);
        state.counters["wall_ms_per_game_s_p50"] = m * 1000.0;
        state.counters["game_s_per_wall_s_p50"] = 1.0 / m;
        state.counters["game_s"] = gameSeconds;
    }
    if (!perLevelSecond.empty()) {
        const double m = median(perLevelSecond);
        state.counters["level_game_s_per_wall_s_p50"] = 1.0 / m;
        state.counters["level_game_s"] = levelSeconds;
        state.counters["level_game_s_per_cpu_s_p50"] = 1.0 / median(cpuPerLevelSecond);
    }
}

// The main road and every level script present.
const bool registered = [] {
    benchmark::RegisterBenchmark("PlayScript/main-road", PlayScript, std::string("main-road.txt"), -1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    const std::regex level(R"(level(\d+)(-[A-Za-z0-9-]+)?\.txt)");
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PlayFolder(), ec))
        if (std::regex_match(entry.path().filename().string(), level)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::smatch m;
        std::regex_match(name, m, level);
        benchmark::RegisterBenchmark(("PlayScript/" + name).c_str(), PlayScript, name, std::stoi(m[1].str()) - 1)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return true;
}();

}  // namespace
