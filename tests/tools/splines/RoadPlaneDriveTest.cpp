#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "tests/tools/splines/SplineToolWorld.h"
#include "tools/splines/PathraSplinePlaneMaker.h"

namespace game::tools_tests {
namespace {

engine::CarController* Car(engine::Vector3 at, std::vector<engine::WheelCollider*>& wheels) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform()->set_position(at);
    auto* box = car->AddComponent<engine::BoxCollider>();
    box->set_center({0, 0.8f, 0});
    box->set_size({1.8f, 0.8f, 4.0f});
    auto* rb = car->AddComponent<engine::Rigidbody>();
    rb->set_mass(1200.0f);
    rb->set_centerOfMass({0, 0.3f, 0});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.3f, 1.3f}) {
            engine::GameObject* w = engine::GameObject::Create("Wheel");
            w->transform()->SetParent(car->transform(), false);
            w->transform()->set_localPosition({x, 0.6f, z});
            auto* wheel = w->AddComponent<engine::WheelCollider>();
            wheel->radius = 0.35f;
            wheel->suspensionDistance = 0.25f;
            wheels.push_back(wheel);
        }
    auto* controller = car->AddComponent<engine::CarController>();
    controller->topSpeed = 12.0f;
    controller->useCarInput = false;
    return controller;
}

// A road made by the plane maker when the level starts, over nothing but empty space: the car
// only stays up if the mesh collider holds it.
TEST(RoadPlaneDrive, ACarDrivesTheGeneratedRoadOnItsWheels) {
    SplineToolWorld w;
    w.world.set_frameTime(0.02);
    // A raised, turned road: the mesh lives in the spline object's frame.
    engine::PathraSpline* road = w.MakeSpline("Road", {});
    road->transform()->set_position({20, 3, 0});
    road->transform()->set_eulerAngles({0, 90, 0});
    road->AppendPoints({{16, 3, 5}, {16, 3, -5}, {120, 3, -5}, {220, 3, -5}, {220, 3, 5}, {120, 3, 5}});
    road->gameObject()->AddComponent<engine::MeshFilter>();
    road->gameObject()->AddComponent<PathraSplinePlaneMaker>()->Reset();
    w.world.Step();
    ASSERT_NE(road->gameObject()->GetComponent<engine::MeshCollider>(), nullptr);

    std::vector<engine::WheelCollider*> wheels;
    engine::CarController* car = Car({20, 3.2f, 0}, wheels);
    car->transform()->set_eulerAngles({0, 90, 0});  // along +x, down the road
    w.world.Step(50);
    car->input = {0.6f, 0, 0};
    int airborneFrames = 0;
    for (int frame = 0; frame < 500; ++frame) {
        w.world.Step();
        for (engine::WheelCollider* wheel : wheels)
            if (!wheel->isGrounded()) ++airborneFrames;
    }
    engine::Vector3 at = car->transform()->position();
    EXPECT_GT(at.x, 60.0f);
    EXPECT_LT(at.x, 218.0f);
    EXPECT_NEAR(at.y, 3.0f, 0.5f);
    EXPECT_LT(std::abs(at.z), 4.0f);
    EXPECT_EQ(airborneFrames, 0);
}

// The shipped spline level, on its own (no play scene and so no ground under it): its lot and
// fence are built on its first frame, as the network tools left them, and hold a car.
TEST(RoadPlaneDrive, TheSplineLevelsLotIsBuiltAndHoldsACar) {
    SplineToolWorld w;
    engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
    w.world.set_frameTime(0.02);
    engine::GameObject* level = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Level/Level9"));
    ASSERT_NE(level, nullptr);
    w.world.Step();
    engine::Transform* lot = level->transform()->Find("Map/Ground/Lot");
    engine::Transform* fence = level->transform()->Find("Map/Walls/WestFence");
    ASSERT_TRUE(lot && fence);
    EXPECT_EQ(level->transform()->Find("Map/Walls/WestFenceNorth"), nullptr);  // joined into WestFence
    EXPECT_EQ(lot->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 5);  // thinned
    EXPECT_EQ(fence->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 6);
    ASSERT_NE(lot->GetComponent<engine::MeshCollider>(), nullptr);

    std::vector<engine::WheelCollider*> wheels;
    engine::CarController* car = Car({-40, 1, -50}, wheels);  // where the level's car spawns
    w.world.Step(50);
    car->input = {0.3f, 0, 0};
    w.world.Step(150);
    engine::Vector3 at = car->transform()->position();
    EXPECT_GT(at.z, -45.0f);
    EXPECT_NEAR(at.y, 0.0f, 0.3f);
    for (engine::WheelCollider* wheel : wheels) EXPECT_TRUE(wheel->isGrounded());
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game::tools_tests
