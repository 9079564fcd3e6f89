/*
 * Tests route markers in two ways: singly, built in code, and as whole routes in the shipped
 * traffic levels. A marker links to its follower through `next`, and a car keeps its current
 * marker in `point`. The first fixture checks when a marker destroys itself and how a trigger
 * contact joins two routes. The second loads a level, follows the links to prove each route
 * closed, then runs 2400 frames to see that the cars stay on their road and keep changing markers.
 */
#include <cmath>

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
        // An enabled marker destroys itself once frames run, so the markers of a route stay
        // disabled; their links and trigger contacts work all the same.
        point->set_enabled(enabled);
        return point;
    }

    engine::testing::World world;
};

TEST_F(RoadPoints, ARunningMarkerRemovesItselfWhileARouteMarkerStays) {
    RoadPoint* route = Marker("Route", {0, 0, 0});
    RoadPoint* stray = Marker("Stray", {50, 0, 0}, true);
    // The raw pointer dangles once the marker is destroyed; the Ref turns empty instead and can
    // still be asked.
    engine::Ref<RoadPoint> strayRef = stray;
    stray->next = route;
    world.Step(2);
    EXPECT_FALSE(strayRef);
    EXPECT_TRUE(engine::Ref<RoadPoint>(route));
    EXPECT_EQ(route->NextMarker(), nullptr);
}

// A contact joins two routes when the touched marker has no follower and the entering object
// carries a marker: End takes over Start's `next`, here Follower, and Start's marker is destroyed.
// If End already points to Elsewhere, or Start has no marker, End keeps the `next` it had.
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
        // While the game runs, destruction waits for the end of the frame, so a step is needed
        // before startRef can turn empty.
        world.Step();
        if (c.merged) {
            EXPECT_EQ(end->next.get(), follower);
            EXPECT_FALSE(startRef);
        } else {
            EXPECT_EQ(end->next.get(), c.endHasNext ? elsewhere : nullptr);
            // In the third case startRef was never set and is empty from the start; in the second
            // it must still be alive.
            EXPECT_EQ(startRef.get() == nullptr, !c.otherIsMarker);
        }
        // The cases reuse the same positions, so their objects go before the next one starts. Refs
        // are needed because the merge may already have destroyed the start object.
        for (engine::Ref<engine::GameObject> go : {engine::Ref<engine::GameObject>(end->gameObject()),
                                                   engine::Ref<engine::GameObject>(elsewhere->gameObject()),
                                                   engine::Ref<engine::GameObject>(follower->gameObject()), startObject})
            if (go) engine::Object::DestroyImmediate(go.get());
    }
}

}  // namespace
}  // namespace game

#include <set>
#include <string>

#include "levels/nodes/EasyPrefabNode.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "vehicles/steering/AICar.h"

namespace game {
namespace {

// The traffic of a shipped level, without its mission nodes: every car laps a closed route
// on its own road.
class TrafficLevel : public ::testing::TestWithParam<std::string> {
protected:
    TrafficLevel() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
    }
    ~TrafficLevel() override { engine::Content::SetRoot({}); }
    engine::testing::World world;
};

TEST_P(TrafficLevel, CarsLapAClosedRouteOnTheirRoad) {
    const auto* level = engine::Resources::Load<engine::ObjectTemplate>("Level/" + GetParam());
    ASSERT_NE(level, nullptr);
    engine::GameObject* root = engine::Instantiate(level);
    root->GetComponent<EasyPrefabNode>()->set_enabled(false);  // the nodes are not under test
    engine::Transform* road = root->transform()->Find("Traffic/Road/Road");
    engine::Transform* cars = root->transform()->Find("Traffic/Cars");
    ASSERT_NE(road, nullptr);
    ASSERT_NE(cars, nullptr);
    ASSERT_GE(cars->childCount(), 2);

    std::vector<AICar*> drivers;
    for (engine::Transform* car : cars->children()) {
        AICar* driver = car->gameObject()->GetComponent<AICar>();
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(car->gameObject()->tag(), "Untagged");  // no "Player" trigger takes it
        // Following `next` from the first marker comes back to it: the route is closed.
        std::set<IRouteMarker*> seen;
        // insert reports false at the first marker met twice, which ends the walk, as does a null
        // link. An open route therefore ends at null, and A, B, C, B ends at B; neither equals the
        // starting marker A.
        IRouteMarker* m = driver->point.get();
        while (m && seen.insert(m).second) m = m->NextMarker();
        EXPECT_EQ(m, driver->point.get());
        EXPECT_GE(seen.size(), 4u);
        drivers.push_back(driver);
    }

    std::vector<int> reached(drivers.size(), 0);
    std::vector<IRouteMarker*> last(drivers.size());
    for (size_t i = 0; i < drivers.size(); ++i) last[i] = drivers[i]->point.get();
    const engine::Vector3 centre = road->position();
    // The road's scale is taken as its full size, so half of it is the farthest a car may be from
    // the centre along x or z.
    const engine::Vector3 half = road->localScale() * 0.5f;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world.Step();
        for (size_t i = 0; i < drivers.size(); ++i) {
            if (drivers[i]->point.get() != last[i]) ++reached[i];
            last[i] = drivers[i]->point.get();
            const engine::Vector3 p = drivers[i]->transform()->position();
            ASSERT_LT(std::fabs(p.x - centre.x), half.x) << GetParam() << " car " << i << " frame " << frame;
            ASSERT_LT(std::fabs(p.z - centre.z), half.z) << GetParam() << " car " << i << " frame " << frame;
            ASSERT_LT(std::fabs(p.y - 0.75f), 0.2f) << GetParam() << " car " << i << " frame " << frame;
        }
    }
    for (int n : reached) EXPECT_GE(n, 5);  // past the last marker and on round again
    for (const auto& e : world.log().Messages(engine::LogType::Error)) ADD_FAILURE() << e;
}

// Each value is appended to "Level/", so the test runs once on Level/Level5 and once on
// Level/Level6.
INSTANTIATE_TEST_SUITE_P(Levels, TrafficLevel, ::testing::Values("Level5", "Level6"));

}  // namespace
}  // namespace game
