// Cost of one frame of the loop with many behaviours or routines. Reported per frame.
#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Engine.h"

namespace {

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60.0;

struct Adder : engine::Behaviour {
    float value = 0;
    void Update() override { value += 1.0f; }
};

// Overrides nothing, so its benchmark shows what a behaviour costs just by existing.
struct Idle : engine::Behaviour {};

struct Waiter : engine::Behaviour {};

// At 1/60 s per frame this wait needs about 60 million frames, so the routines stay suspended
// while frames are timed.
engine::Routine WaitLong() { co_await engine::WaitForSeconds(1.0e6f); }

// The baseline: the loop's own cost, to compare with the results for 10000 behaviours or routines.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) e.Frame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_UpdatingBehaviours(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("adder")->AddComponent<Adder>();
    e.Frame(kFrame);  // Start runs once
    for (auto _ : state) e.Frame(kFrame);
    state.counters["behaviours"] = kCount;
}
BENCHMARK(BM_UpdatingBehaviours);

void BM_IdleBehaviours(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    e.Frame(kFrame);
    for (auto _ : state) e.Frame(kFrame);
    state.counters["behaviours"] = kCount;
}
BENCHMARK(BM_IdleBehaviours);

void BM_WaitingRoutines(benchmark::State& state) {
    engine::Engine e;
    auto* host = engine::GameObject::Create("host")->AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(WaitLong());
    // Work that the new routines cause only in their first frame falls here, outside the timed
    // loop.
    e.Frame(kFrame);
    for (auto _ : state) e.Frame(kFrame);
    // Read from the engine after the loop, not taken from kCount, so routines that ended early
    // would show in it.
    state.counters["routines"] = static_cast<double>(e.routines().taskCount());
}
BENCHMARK(BM_WaitingRoutines);

}  // namespace
