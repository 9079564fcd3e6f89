#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/World.h"
#include "tools/road/RoadPoint.h"

namespace game {
namespace {

class RoadPoints : public ::testing::Test {
protected:
    RoadPoints() { RegisterGameTypes(world.engine().types()); }

    // A marker as routes are authored: its component disabled, a trigger volume around it.
    RoadPoint* Marker(const std::string& name, engine::Vector3 at, bool enabled = false) {
        engine::GameObject* go = world.Create(name);
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
        auto* point = go->AddComponent<RoadPoint>();
        point->set_enabled(enabled);
        return point;
    }

    engine::testing::World world;
};

TEST_F(RoadPoints, ARunningMarkerRemovesItselfWhileARouteMarkerStays) {
    RoadPoint* route = Marker("Route", {0, 0, 0});
    RoadPoint* stray = Marker("Stray", {50, 0, 0}, true);
    engine::Ref<RoadPoint> strayRef = stray;
    stray->next = route;
    world.Step(2);
    EXPECT_FALSE(strayRef);
    EXPECT_TRUE(engine::Ref<RoadPoint>(route));
    EXPECT_EQ(route->NextMarker(), nullptr);
}

TEST_F(RoadPoints, AnOpenEndTakesOverATouchingMarkersFollowerAndRemovesIt) {
    struct Case {
        bool endHasNext;        // the touched marker's own `next` is set already
        bool otherIsMarker;     // what enters carries a marker
        bool merged;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        RoadPoint* end = Marker("End", {0, 0, 0});
        RoadPoint* elsewhere = Marker("Elsewhere", {0, 0, 40});
        if (c.endHasNext) end->next = elsewhere;
        RoadPoint* follower = Marker("Follower", {0, 0, 80});
        engine::GameObject* start = world.Create("Start");
        engine::Ref<engine::GameObject> startObject = start;
        start->transform()->set_position({0, 0, 20});
        auto* body = start->AddComponent<engine::Rigidbody>();
        body->set_isKinematic(true);
        auto* volume = start->AddComponent<engine::BoxCollider>();
        volume->set_isTrigger(true);
        engine::Ref<RoadPoint> startRef;
        if (c.otherIsMarker) {
            auto* marker = start->AddComponent<RoadPoint>();
            marker->set_enabled(false);
            marker->next = follower;
            startRef = marker;
        }
        world.FireTrigger(end->gameObject()->GetComponent<engine::BoxCollider>(), volume);
        world.Step();
        if (c.merged) {
            EXPECT_EQ(end->next.get(), follower);
            EXPECT_FALSE(startRef);
        } else {
            EXPECT_EQ(end->next.get(), c.endHasNext ? elsewhere : nullptr);
            EXPECT_EQ(startRef.get() == nullptr, !c.otherIsMarker);
        }
        for (engine::Ref<engine::GameObject> go : {engine::Ref<engine::GameObject>(end->gameObject()),
                                                   engine::Ref<engine::GameObject>(elsewhere->gameObject()),
                                                   engine::Ref<engine::GameObject>(follower->gameObject()), startObject})
            if (go) engine::Object::DestroyImmediate(go.get());
    }
}

}  // namespace
}  // namespace game
