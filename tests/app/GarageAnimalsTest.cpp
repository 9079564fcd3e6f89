#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "app/GameHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/ShippedGame.h"
#include "vehicles/steering/AILocomotion.h"
#include "vehicles/steering/GarageAnimalAiContral.h"
#include "vehicles/steering/SteeringForCollisionAvoidance.h"

namespace game {
namespace {

constexpr double kStep = 1.0 / 30.0;

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    a.y = b.y = 0.0f;
    return engine::Vector3::Distance(a, b);
}

// The shipped garage in the game host. The visit's draw of idle or wandering is set aside:
// every animal walks, so what each one steers by shows against the place it keeps to.
class GarageAnimals : public ::testing::Test {
protected:
    GarageAnimals() {
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "Garage";
        o.seed = 7;
        host = std::make_unique<GameHost>(o);
        host->Run(3, kStep);
        for (const char* name : {"GarageAnimals/Sheep1", "GarageAnimals/Sheep2", "GarageAnimals/Dog"})
            if (engine::GameObject* go = engine::GameObject::Find(name))
                if (auto* animal = go->GetComponent<GarageAnimalAiContral>()) animal->isWalk(true);
    }
    ~GarageAnimals() override {
        host.reset();
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    static engine::Vector3 At(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform()->position() : engine::Vector3::zero();
    }

    engine::testing::TempFolder data;
    std::unique_ptr<GameHost> host;
};

// The garage camera drifts round the stand on its own. Each sheep gives way while the camera
// passes within its fear distance of its place; the dog keeps nearer the camera than its place.
TEST_F(GarageAnimals, TheSheepShyFromThePassingCameraAndTheDogComesUpToIt) {
    ASSERT_TRUE(host->ok());
    struct Lead { float sum = 0.0f; int frames = 0; };
    Lead sheep1, sheep2, dog;
    const auto add = [](Lead& lead, float value) { lead.sum += value, ++lead.frames; };
    // The camera takes two minutes a turn; its pass by the second sheep comes after about 37 s.
    for (int frame = 0; frame < 90 * 30; ++frame) {
        host->Run(1, kStep);
        const engine::Vector3 camera = At("CameraRoot/Main Camera");
        for (auto [lead, animal, home] : {std::tuple{&sheep1, "GarageAnimals/Sheep1", "GarageAnimals/Sheep1Home"},
                                          std::tuple{&sheep2, "GarageAnimals/Sheep2", "GarageAnimals/Sheep2Home"}}) {
            const float fromHome = FlatDistance(At(home), camera);
            if (fromHome < 3.0f) add(*lead, FlatDistance(At(animal), camera) - fromHome);
        }
        if (frame > 5 * 30) add(dog, FlatDistance(At("GarageAnimals/DogHome"), camera) - FlatDistance(At("GarageAnimals/Dog"), camera));
    }
    for (const Lead* lead : {&sheep1, &sheep2}) {
        ASSERT_GT(lead->frames, 0) << "the camera never passed the sheep's place";
        EXPECT_GT(lead->sum / lead->frames, 0.5f);
    }
    EXPECT_GT(dog.sum / dog.frames, 0.5f);
}

// The stand the car turns on is an obstacle the animals see: a walker heading into it is
// pushed back, one passing beside it is not.
TEST_F(GarageAnimals, TheStandTurnsBackAWalkerHeadingIntoIt) {
    ASSERT_TRUE(host->ok());
    engine::GameObject* dog = engine::GameObject::Find("GarageAnimals/Dog");
    ASSERT_NE(dog, nullptr);
    auto* agent = dog->GetComponent<AILocomotion>();
    auto* avoidance = dog->GetComponent<SteeringForCollisionAvoidance>();
    ASSERT_NE(avoidance, nullptr);
    struct Case { engine::Vector3 position, velocity; float pushZ; } cases[] = {
        {{0, 0, -3.6f}, {0, 0, 0.6f}, -1.0f},  // head-on: pushed back toward where it came from
        {{3.6f, 0, 0}, {0, 0, 0.6f}, 0.0f},    // alongside: nothing ahead
    };
    for (const Case& c : cases) {
        dog->transform()->set_position(c.position);
        agent->velocity = c.velocity;
        const engine::Vector3 push = avoidance->Force();
        if (c.pushZ < 0.0f) EXPECT_LT(push.z, c.pushZ);
        else EXPECT_EQ(push, engine::Vector3::zero());
    }
}

}  // namespace
}  // namespace game
