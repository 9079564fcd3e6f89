#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include <cmath>
#include <random>

#include "PhysicsFixture.h"
#include "platform/physics/BoxOverlap.h"

namespace engine {
namespace {

// The library's vectors start uninitialised: `{}` is no origin.
const btVector3 kOrigin(0, 0, 0);

btTransform Pose(btVector3 at, btVector3 axis = {0, 1, 0}, btScalar degrees = 0) {
    return btTransform(btQuaternion(axis.normalized(), degrees * SIMD_PI / 180), at);
}

TEST(BoxOverlap, DecidesTouchingFlushFacesTiltedCornersAndContainment) {
    const btVector3 unit(0.5f, 0.5f, 0.5f);
    struct Case {
        const char* what;
        btTransform b;
        btVector3 halfB;
        bool overlap;
    };
    const Case cases[] = {
        {"faces flush", Pose({1, 0, 0}), unit, true},
        {"a millimetre apart", Pose({1.001f, 0, 0}), unit, false},
        {"inside", Pose({0.1f, 0, 0}), {0.1f, 0.1f, 0.1f}, true},
        {"holding the other", Pose({0, 0, 0}), {5, 5, 5}, true},
        // Turned 45 degrees about y, its edge reaches 0.707 along x: its box overlaps the
        // other's, the boxes themselves keep clear in the corner.
        {"turned, corner clear", Pose({1.25f, 0, 1.25f}, {0, 1, 0}, 45), unit, false},
        {"turned, edge in", Pose({1.0f, 0, 0}, {0, 1, 0}, 45), unit, true},
        // Turned about x and then y, an edge of each box points at the other's: no face
        // parts them, only the cross product of those two edges.
        {"edges crossed, clear", Pose({1.02f, 1.02f, 0}, {1, 0, 0}, 45) * Pose(kOrigin, {0, 1, 0}, 45), unit, false},
        {"edges crossed, in", Pose({0.98f, 0.98f, 0}, {1, 0, 0}, 45) * Pose(kOrigin, {0, 1, 0}, 45), unit, true},
        {"long thin, over a corner", Pose({0.7f, 0.7f, 0}, {0, 0, 1}, 45), {2, 0.05f, 0.05f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoxesOverlap(Pose(kOrigin), unit, c.b, c.halfB), c.overlap);
        EXPECT_EQ(BoxesOverlap(c.b, c.halfB, Pose(kOrigin), unit), c.overlap) << "either order";
    }
}

// Counts the contact points the library's box-box test finds at or inside the surfaces.
struct Touches : btDiscreteCollisionDetectorInterface::Result {
    int points = 0;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override { points += depth <= 0; }
};

// Over many random poses and sizes the overlap test answers as the library's own contact
// generation does, which is what trigger messages were read from before.
TEST(BoxOverlap, AgreesWithTheLibrarysContactPointsOverRandomPoses) {
    std::mt19937 random(45);
    std::uniform_real_distribution<float> size(0.05f, 3.0f), place(-3.0f, 3.0f), turn(-1.0f, 1.0f);
    auto pose = [&] {
        btQuaternion q(turn(random), turn(random), turn(random), turn(random));
        if (q.length2() < 1e-4f) q = btQuaternion::getIdentity();
        return btTransform(q.normalized(), btVector3(place(random), place(random), place(random)));
    };
    int overlapping = 0, disagreeing = 0;
    for (int i = 0; i < 20000; ++i) {
        const btVector3 halfA(size(random), size(random), size(random)), halfB(size(random), size(random), size(random));
        const btTransform a = pose(), b = pose();
        btBoxShape boxA(halfA), boxB(halfB);
        btBoxBoxDetector detector(&boxA, &boxB);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = a;
        input.m_transformB = b;
        Touches library;
        detector.getClosestPoints(input, library, nullptr);
        const bool overlap = BoxesOverlap(a, halfA, b, halfB);
        overlapping += overlap;
        disagreeing += overlap != (library.points > 0);
    }
    EXPECT_GT(overlapping, 2000) << "the poses should try both answers often";
    EXPECT_EQ(disagreeing, 0);
}

class TriggerPairs : public PhysicsTest {
public:
    // A weightless body of two unit boxes, "Front" a metre ahead of its middle and "Back" a
    // metre behind, sliding along +z at 5 m/s from z = `z`, `x` to the side.
    Rigidbody* Train(float x, float z) {
        GameObject* root = world.Create("Train");
        root->transform()->set_position({x, 0, z});
        for (auto [name, at] : {std::pair{"Front", 1.0f}, std::pair{"Back", -1.0f}}) {
            GameObject* car = world.Create(name);
            car->transform()->SetParent(root->transform(), false);
            car->transform()->set_localPosition({0, 0, at});
            car->AddComponent<BoxCollider>();
        }
        auto* rb = root->AddComponent<Rigidbody>();
        rb->set_useGravity(false);
        rb->set_velocity({0, 0, 5});
        return rb;
    }
};

// A 2 m zone turned 45 degrees about y is a diamond, |x| + |z| <= 1.41. A train whose side
// passes 0.7 m from its middle meets it only where the diamond reaches |z| <= 0.71: the zone's
// box would have met it 0.7 m earlier. A message comes after the step that found the overlap,
// the train one 0.1 m step further on.
TEST_F(TriggerPairs, EachChildOfABodyEntersAndLeavesATurnedZoneWhereTheBoxesMeet) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->transform()->set_eulerAngles({0, 45, 0});
    struct Where : Behaviour {
        Rigidbody* train = nullptr;
        std::vector<std::string> events;
        void OnTriggerEnter(Collider* c) override { Note("enter", c); }
        void OnTriggerExit(Collider* c) override { Note("exit", c); }
        void Note(const char* what, Collider* c) {
            char at[32];
            std::snprintf(at, sizeof at, " %.1f", train->transform()->position().z);
            events.push_back(std::string(what) + " " + c->name() + at);
        }
    };
    auto* where = zone->AddComponent<Where>();
    where->train = Train(1.2f, -5.0f);
    Seconds(3.0);
    // Front's leading face (its middle + 1.5) at z = -0.71, Back's (middle - 0.5) likewise;
    // their trailing faces (middle + 0.5, middle - 1.5) past z = 0.71.
    EXPECT_EQ(where->events, (std::vector<std::string>{"enter Front -2.1", "enter Back -0.1", "exit Front 0.4",
                                                       "exit Back 2.4"}));
}

// Nobody hears a trigger riding on a body while it crosses a wall; whoever starts to listen
// in the middle hears the stays from then on and the exit, never an enter: the pair was
// followed all along.
TEST_F(TriggerPairs, AListenerAddedWhileATriggerOverlapsHearsTheStaysAndTheExitOnly) {
    struct Case {
        const char* who;
        GameObject* (*listener)(GameObject* wall, GameObject* sensor, GameObject* body);
        const char* exit;
    };
    const Case cases[] = {
        {"the wall", [](GameObject* wall, GameObject*, GameObject*) { return wall; }, "TriggerExit Sensor"},
        {"the trigger's own object", [](GameObject*, GameObject* sensor, GameObject*) { return sensor; },
         "TriggerExit Wall"},
        {"the body it rides on", [](GameObject*, GameObject*, GameObject* body) { return body; }, "TriggerExit Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        testing::World fresh;
        RegisterPhysicsTypes(fresh.engine().types());
        GameObject* wall = StaticBox("Wall", {0, 0, 0}, {4, 2, 0.5f});
        Rigidbody* body = DynamicBox("Car", {0, 3, -2});
        body->set_useGravity(false);
        GameObject* sensor = fresh.Create("Sensor");
        sensor->transform()->SetParent(body->transform(), false);
        sensor->transform()->set_localPosition({0, -3, 0});
        auto* box = sensor->AddComponent<BoxCollider>();
        box->set_isTrigger(true);
        body->set_velocity({0, 0, 1});
        fresh.set_frameTime(0.02);
        fresh.Advance(1.8);  // the sensor's unit box has been across the wall's face for 0.55 s
        auto* log = c.listener(wall, sensor, body->gameObject())->AddComponent<ContactLog>();
        fresh.Advance(0.2);
        EXPECT_GT(log->stays, 0);
        EXPECT_TRUE(log->events.empty()) << log->events.front();
        const int stays = log->stays;
        fresh.Advance(1.5);
        EXPECT_EQ(log->events, (std::vector<std::string>{c.exit}));
        EXPECT_GT(log->stays, stays + 20) << "stays until the sensor is across";
    }
}

}  // namespace
}  // namespace engine
