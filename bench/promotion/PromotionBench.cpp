#include <benchmark/benchmark.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/promotion/PromotFixtureGames.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace {

using namespace game::PromotSystem;

struct Runner : engine::Behaviour {};

// One signed flag request from the game's client to the local server and back, through
// the frame loop: sign, post over TLS (the connection kept alive between requests), parse,
// callback. Report the median of the repetitions.
void BM_SignedRequestRoundTrip(benchmark::State& state) {
    static test_support::LocalPromotionServer server;
    if (!server.ok()) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    engine::testing::World world;
    PromotServerSettings s = PromotServerSettings::Load(test_support::LocalPromotionServer::SettingsPath());
    s.port = server.port();
    s.caBundle = server.caBundle();
    ServerConnector::Configure(s);
    Runner* runner = world.Create("runner")->AddComponent<Runner>();
    for (auto _ : state) {
        bool ok = false;
        bool done = false;
        runner->StartCoroutine(ServerConnector::RequestGamePromotFlag(
            "com.example.carpark", PromotPlatformType::Android,
            [&](std::shared_ptr<PromotResponseBodyPromotFlag>) { ok = done = true; },
            [&](const std::string&) { done = true; }));
        if (!test_support::RunFramesUntil(world, [&] { return done; }, 10.0) || !ok) {
            state.SkipWithError("the request failed");
            break;
        }
    }
    ServerConnector::_inActioning = false;
}
BENCHMARK(BM_SignedRequestRoundTrip)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

namespace {

using game::PromotSystem::GetGameInfoRequest;
using game::PromotSystem::PromotGameList;
using game::PromotSystem::PromotResourceType;
using game::PromotSystem::PromotSystemManagers;

PromotGameList BenchGames(int count, PromotResourceType type) {
    PromotGameList games;
    for (int i = 0; i < count; ++i) games.push_back(test_support::PromotFixtureGames::Game(std::to_string(1000 + i), {type}));
    return games;
}

// A manager that reaches no server (its first frame never runs), with promotion on.
struct BenchManager {
    engine::testing::TempFolder data;
    engine::testing::World world;
    PromotSystemManagers* m = nullptr;
    BenchManager() {
        engine::Application::SetPersistentDataPath(data.path().string());
        m = test_support::PromotFixtureGames::OfflineManager(world);
    }
};

// The interstitial test while nothing is cached: every call rebuilds the empty ready list over
// 100 candidates, the first five of which have downloads under way. Target: median under 50 µs.
void BM_ReadinessWithAnEmptyReadyList(benchmark::State& state) {
    BenchManager bench;
    PromotSystemManagers* m = bench.m;
    m->promotInterstitialResourceTypes = {PromotResourceType::InterstitialHouseAd};
    m->promotGames = m->promotInterstitialGames = BenchGames(100, PromotResourceType::InterstitialHouseAd);
    m->IsPromotInterstitialReady();  // the first five downloads start here
    for (auto _ : state) {
        benchmark::DoNotOptimize(m->IsPromotInterstitialReady());
        if (!m->promotInterstitialResourceReadyGames.empty()) {
            state.SkipWithError("a game counted as ready");
            break;
        }
    }
}
BENCHMARK(BM_ReadinessWithAnEmptyReadyList)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// One scroll list's window of ten from 1,000 other games, asked for and delivered at once.
// Target: under 5 µs.
void BM_WindowDeliveryFromAThousandGames(benchmark::State& state) {
    BenchManager bench;
    PromotSystemManagers* m = bench.m;
    m->unPromotGames = BenchGames(1000, PromotResourceType::Icon);
    m->unPromotGamesPageElementCount = 10;
    m->unPromotGamesCurrentPage = 101;
    engine::GameObject* item = bench.world.Create("List");
    size_t received = 0;
    int start = 0;
    for (auto _ : state) {
        auto request = m->GetUnPromotGameInfos(
            item, [&received](const PromotGameList* games) { received += games ? games->size() : 0; }, start);
        benchmark::DoNotOptimize(request);
        start = (start + 10) % 990;
    }
    if (received != 10 * static_cast<size_t>(state.iterations())) state.SkipWithError("a window was not delivered");
}
BENCHMARK(BM_WindowDeliveryFromAThousandGames)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
