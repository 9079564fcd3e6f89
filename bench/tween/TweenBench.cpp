#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Engine.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

// Busy screens loop their effects for ever; endless yoyo keeps all of them running while the
// benchmark repeats, with mixed lengths so they sit at different points of their curves.
void StartFloatTweens(std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tweens::To([v] { return *v; }, [v](float n) { *v = n; }, 100.0f, 0.5f + (i % 20) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The tween pass of one frame, alone.
void BM_TenThousandFloatTweensPerFrame(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(kTweens, 0.0f);
    StartFloatTweens(values);
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    for (auto _ : state) {
        tweens.Advance(kFrame, kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_TenThousandFloatTweensPerFrame)->Unit(benchmark::kMicrosecond);

// The whole frame of an otherwise empty world with the same tweens.
void BM_EngineFrameWithTenThousandFloatTweens(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(kTweens, 0.0f);
    StartFloatTweens(values);
    for (auto _ : state) {
        engine.Frame(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_EngineFrameWithTenThousandFloatTweens)->Unit(benchmark::kMicrosecond);

// Transform tweens also check their target is alive and write a vector through the transform.
void BM_TenThousandLocalMoveTweensPerFrame(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("crate")->transform();
        engine::TransformTween::LocalMove(t, {10, 5, 0}, 0.5f + (i % 20) * 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    for (auto _ : state) tweens.Advance(kFrame, kFrame, kFrame);
}
BENCHMARK(BM_TenThousandLocalMoveTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
