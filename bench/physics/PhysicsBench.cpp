#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// Counts what passes through it, as the level's bays and checkpoints do.
struct Checkpoint : Behaviour {
    int passes = 0;
    void OnTriggerEnter(Collider*) override { ++passes; }
};

GameObject* Box(Vector3 position, Vector3 size, bool trigger) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->set_position(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return go;
}

CarController* Car() {
    GameObject* car = GameObject::Create("Car");
    car->transform()->set_position({0, 0.2f, 0});
    auto* box = car->AddComponent<BoxCollider>();
    box->set_center({0, 0.8f, 0});
    box->set_size({1.8f, 0.8f, 4.0f});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->set_mass(1200.0f);
    rb->set_centerOfMass({0, 0.3f, 0});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.3f, 1.3f}) {
            GameObject* w = GameObject::Create("Wheel");
            w->transform()->SetParent(car->transform(), false);
            w->transform()->set_localPosition({x, 0.6f, z});
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.35f;
            wheel->suspensionDistance = 0.25f;
        }
    auto* controller = car->AddComponent<CarController>();
    controller->topSpeed = 15.0f;
    controller->useCarInput = false;
    controller->input = {1, 0, 0};
    return controller;
}

// A level-sized world: a ground slab and 299 buildings beside a 300 m road, 30 trigger
// gates across it, one car driving through them.
struct Level {
    testing::World world;
    std::vector<Checkpoint*> gates;
    CarController* car = nullptr;
    int steps = 0;

    Level() {
        RegisterPhysicsTypes(world.engine().types());
        world.set_frameTime(0.02);
        Box({0, -0.5f, 150}, {60, 1, 340}, false);
        for (int i = 0; i < 299; ++i) {
            float side = (i % 2 == 0) ? -1.0f : 1.0f;
            float z = static_cast<float>(i / 2) * 2.0f;
            Box({side * (8.0f + static_cast<float>(i % 5)), 2.0f, z}, {3, 4, 1.8f}, false);
        }
        for (int i = 0; i < 30; ++i)
            gates.push_back(Box({0, 1.5f, 10.0f + 10.0f * i}, {8, 3, 1}, true)->AddComponent<Checkpoint>());
        car = Car();
        world.Step(50);  // settle on the wheels
    }
    // Back to the start of the road every 1000 steps, for the next lap.
    void Lap() {
        if (++steps % 1000 != 0) return;
        car->transform()->set_position({0, 0.2f, 0});
        car->GetComponent<Rigidbody>()->set_velocity({});
    }
    void Report(benchmark::State& state) const {
        int passes = 0;
        for (Checkpoint* g : gates) passes += g->passes;
        state.counters["colliders"] = PhysicsWorld::Get().colliderCount();
        state.counters["gatesPerLap"] = steps >= 1000 ? passes / (steps / 1000.0) : passes;
    }
};

// One whole 0.02 s frame of the engine, which holds exactly one fixed step.
void BM_LevelFrame(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.world.engine().Frame(0.02);
        level.Lap();
    }
    level.Report(state);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The physics step alone: the car's controller, then the simulation with its messages.
void BM_LevelStep(benchmark::State& state) {
    Level level;
    PhysicsWorld& physics = PhysicsWorld::Get();
    for (auto _ : state) {
        level.car->FixedUpdate();
        physics.Simulate(0.02f);
        level.Lap();
    }
    level.Report(state);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
