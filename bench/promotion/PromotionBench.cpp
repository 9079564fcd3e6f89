#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/ServerConnector.h"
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
