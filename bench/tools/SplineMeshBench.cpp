#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/spline/PathraSpline.h"
#include "platform/testing/World.h"
#include "tools/splines/PathraSplineFenceMaker.h"

namespace game {
namespace {

// A roadside fence of 200 points around a bend, rebuilt as `autoRefresh` does each frame.
// Arg 0: without a mesh collider; 1: with one, the spline still (the collision shape is kept);
// 2: with one, a point moving every frame (a new collision shape each time).
void BM_FenceRebuild200(benchmark::State& state) {
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    engine::GameObject* go = world.Create("Fence");
    auto* spline = go->AddComponent<engine::PathraSpline>();
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 200; ++i) {
        float a = 0.01f * static_cast<float>(i);
        points.push_back({100.0f * std::cos(a), 0.0f, 100.0f * std::sin(a)});
    }
    spline->AppendPoints(points);
    go->AddComponent<engine::MeshFilter>();
    auto* fence = go->AddComponent<PathraSplineFenceMaker>();
    fence->Reset();
    fence->meshColliderFlag = state.range(0) != 0;
    const bool moving = state.range(0) == 2;
    float lift = 0.0f;
    for (auto _ : state) {
        if (moving) spline->SetPointPosition(100, {0, lift += 0.001f, 0});
        fence->UpdateMesh();
        benchmark::DoNotOptimize(go->GetComponent<engine::MeshFilter>()->sharedMesh().get());
    }
}
BENCHMARK(BM_FenceRebuild200)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
