/*
 * Checks which contact messages colliders receive and how bodies respond to forces, layers, sleep
 * and bad input. Most tests build boxes with the fixture, attach a ContactLog and let Seconds run
 * fixed steps, then compare the recorded events in order. Tests that depend on an exact number of
 * steps call Simulate themselves. A log hears only what happens after it is added, so it normally
 * goes on before the first step.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"

namespace engine {
namespace {

class Contacts : public PhysicsTest {
public:
    // A weightless box sliding along +z at 5 m/s from z = -3, through a 2 m trigger at the origin.
    Rigidbody* Mover() {
        Rigidbody* rb = DynamicBox("Box", {0, 0, -3});
        // Without gravity the box keeps its height and meets the zone squarely.
        rb->set_useGravity(false);
        rb->set_velocity({0, 0, 5});
        return rb;
    }
    GameObject* Zone() { return StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true); }
};

TEST_F(Contacts, BoxDrivenThroughTriggerEntersOnceAndExitsOnce) {
    GameObject* zone = Zone();
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody* box = Mover();
    auto* boxLog = box->gameObject()->AddComponent<ContactLog>();
    Seconds(2.0);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Box", "TriggerExit Box"}));
    EXPECT_EQ(boxLog->events, (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
    // The unit box overlaps the 2 m zone while its centre is between z -1.5 and 1.5. That is 3 m
    // at 5 m/s, or 0.6 s and about 30 steps, so more than 5 stays is a loose bound.
    EXPECT_GT(zoneLog->stays, 5);
    EXPECT_GT(box->transform()->position().z, 3.0f);
}

TEST_F(Contacts, LeavingTheSimulationInsideATriggerSendsTheExit) {
    struct Case {
        const char* what;
        void (*leave)(Rigidbody*);
    };
    const Case cases[] = {
        {"deactivate", [](Rigidbody* rb) { rb->gameObject()->SetActive(false); }},
        {"disable collider", [](Rigidbody* rb) { rb->GetComponent<BoxCollider>()->set_enabled(false); }},
        {"destroy", [](Rigidbody* rb) { Object::Destroy(rb->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::World fresh;
        RegisterPhysicsTypes(fresh.engine().types());
        auto* zoneLog = Zone()->AddComponent<ContactLog>();
        // The box sits at the zone's centre and has no gravity to pull it out, so an exit can only
        // come from the case's own way of leaving.
        Rigidbody* box = DynamicBox("Box", {0, 0, 0});
        box->set_useGravity(false);
        fresh.set_frameTime(0.02);
        fresh.Advance(0.1);
        ASSERT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Box"}));
        c.leave(box);
        fresh.Advance(0.1);
        EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Box", "TriggerExit Box"}));
    }
}

TEST_F(Contacts, DisabledBehavioursOfActiveObjectsStillHearTriggers) {
    auto* log = Zone()->AddComponent<ContactLog>();
    // Only the behaviour is switched off; its object stays active, and that is enough for messages
    // to arrive.
    log->set_enabled(false);
    Mover();
    Seconds(2.0);
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter Box", "TriggerExit Box"}));
}

// Who hears a contact is worked out at each step: a handler added while the box is inside
// hears the stays from then on and the exit, one destroyed meanwhile hears nothing more, and
// a class that handles only the stay gets only the stays.
TEST_F(Contacts, HandlersAddedOrDestroyedDuringAContactHearFromTheNextStep) {
    struct StayOnly : Behaviour {
        int stays = 0;
        void OnTriggerStay(Collider*) override { ++stays; }
    };
    GameObject* zone = Zone();
    auto* early = zone->AddComponent<ContactLog>();
    Rigidbody* box = DynamicBox("Box", {0, 0, 0});
    box->set_useGravity(false);
    Seconds(0.1);
    ASSERT_EQ(early->events, (std::vector<std::string>{"TriggerEnter Box"}));
    auto* late = zone->AddComponent<ContactLog>();
    auto* stayOnly = zone->AddComponent<StayOnly>();
    // The pointer is dead from here on, so the test reads nothing more from this log.
    Object::DestroyImmediate(early);
    Seconds(0.1);
    EXPECT_GT(late->stays, 0);
    EXPECT_GT(stayOnly->stays, 0);
    box->transform()->set_position({0, 0, 10});
    Seconds(0.1);
    // No enter is expected: the box was already inside when this log was added.
    EXPECT_EQ(late->events, (std::vector<std::string>{"TriggerExit Box"}));
    // Taken after the exit, so any later rise would mean stays are still sent for a contact that
    // has ended.
    const int stays = stayOnly->stays;
    Seconds(0.1);
    EXPECT_EQ(stayOnly->stays, stays);
}

TEST_F(Contacts, TriggerOnABodyMeetsAStaticTrigger) {
    auto* zoneLog = Zone()->AddComponent<ContactLog>();
    Rigidbody* box = Mover();
    box->GetComponent<BoxCollider>()->set_isTrigger(true);
    Seconds(2.0);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Box", "TriggerExit Box"}));
}

TEST_F(Contacts, IgnoredLayerPairsNeverMeet) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked in the reverse order, because an ignored pair holds both ways round.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject* zone = Zone();
    zone->set_layer(9);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ground = Ground(-2.0f);
    ground->set_layer(9);
    Rigidbody* box = Mover();
    box->gameObject()->set_layer(8);
    // Mover turns gravity off; this test needs the box to drop. Ground with its top at -2 would
    // hold the centre at -1.5, so a height below -3 shows it went through.
    box->set_useGravity(true);
    Seconds(1.5);
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_LT(box->transform()->position().y, -3.0f) << "fell through the ignored ground";
}

TEST_F(Contacts, EachChildColliderOfABodyKeepsToItsOwnLayer) {
    // A body whose only solid child sits on a layer the ground ignores falls through it,
    // even though the body's own object is on a layer that meets the ground.
    Physics::IgnoreLayerCollision(8, 9);
    Ground()->set_layer(9);
    GameObject* root = world.Create("Root");
    root->transform()->set_position({0, 2, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    GameObject* child = world.Create("Ghostly");
    child->set_layer(8);
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<BoxCollider>();
    GameObject* other = world.Create("Solid");
    other->transform()->SetParent(root->transform(), false);
    // Placed 3 m from the root so that, once it has a collider, the body is held at one end only
    // and the other end can tip down.
    other->transform()->set_localPosition({0, 0, 3});
    Seconds(2.0);
    EXPECT_LT(rb->transform()->position().y, -3.0f);
    other->AddComponent<BoxCollider>();  // now a child on layer 0 holds the body up
    rb->transform()->set_position({0, 2, 0});
    // Clears the speed gathered in the first fall, so the second drop starts from rest.
    rb->set_velocity({});
    Seconds(2.0);
    EXPECT_GT(other->transform()->position().y, 0.3f) << "the solid child rests on the ground";
    EXPECT_LT(child->transform()->position().y, 0.0f) << "the other end hangs through it";
}

TEST_F(Contacts, SleepAndWakeUp) {
    Rigidbody* rb = DynamicBox("Box", {0, 5, 0});
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Seconds(0.2);
    // Compared exactly, since even one step of gravity would change the height.
    EXPECT_EQ(rb->transform()->position().y, 5.0f) << "a sleeping body stays put";
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    Seconds(0.2);
    EXPECT_LT(rb->transform()->position().y, 5.0f);
}

TEST_F(Contacts, BodyFallsAndComesToRestOnAStaticBox) {
    Ground();
    Rigidbody* box = DynamicBox("Box", {0, 3, 0}, 2.0f);
    auto* log = box->gameObject()->AddComponent<ContactLog>();
    Seconds(0.3);
    // Free fall for 0.3 s covers about 0.44 m and reaches about 2.9 m/s, so both bounds leave some
    // room.
    EXPECT_LT(box->transform()->position().y, 3.0f - 0.3f);
    EXPECT_LT(box->velocity().y, -2.0f);
    Seconds(2.7);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(box->velocity().magnitude(), 0.05f);
    // Stops the test on failure, because the checks below read a collision that is filled in only
    // when an enter arrives.
    ASSERT_EQ(log->events, (std::vector<std::string>{"CollisionEnter Ground"}));
    EXPECT_FALSE(log->last.contacts.empty());
    EXPECT_GT(log->last.contacts.front().normal.y, 0.9f) << "the normal points toward the receiver";
    EXPECT_GT(log->last.relativeVelocity.y, 3.0f) << "the ground rises toward the falling box";
}

TEST_F(Contacts, ForceModesScaleByMassAndTimeAsNamed) {
    // With 10 units on 2 kg for 0.02 s, Force gives 0.1 m/s, Acceleration 0.2, Impulse 5 and
    // VelocityChange 10. Only the first two depend on the step's length, and only Force and
    // Impulse on the mass.
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step of 10 units on a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = DynamicBox("Box", {0, 10, 0}, 2.0f);
        rb->set_useGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        // Calls the simulation directly so that exactly one step acts on the force.
        PhysicsWorld::Get().Simulate(0.02f);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f);
        // Clears the spot, as the next case puts its box in the same place.
        Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(Contacts, KinematicBodyFollowsMovePositionAndPushesDynamicOnes) {
    Ground();
    Rigidbody* pusher = DynamicBox("Pusher", {0, 0.5f, -2});
    pusher->set_isKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", {0, 0.5f, 0});
    for (int i = 0; i < 50; ++i) {
        // The target is built from the position the last step reached, so 50 steps of 0.05 m take
        // the pusher from z -2 to 0.5. Its front face then stands at 1.0, which puts the crate's
        // centre near 1.5.
        pusher->MovePosition(pusher->position() + Vector3(0, 0, 0.05f));
        PhysicsWorld::Get().Simulate(0.02f);
    }
    EXPECT_NEAR(pusher->transform()->position().z, 0.5f, 1e-3f);
    EXPECT_GT(crate->transform()->position().z, 1.2f);
}

TEST_F(Contacts, CollidersOutliveTheirBodyAsStaticOnesAndRejoinANewBody) {
    Rigidbody* rb = DynamicBox("Box", {0, 5, 0});
    GameObject* go = rb->gameObject();
    Seconds(0.2);
    // Removes only the body; the object and its box collider remain.
    Object::DestroyImmediate(rb);
    float y = go->transform()->position().y;
    Seconds(0.5);
    EXPECT_EQ(go->transform()->position().y, y) << "static now";
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 30.0f));
    go->AddComponent<Rigidbody>();
    Seconds(0.5);
    EXPECT_LT(go->transform()->position().y, y - 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit, 30.0f));
    // The collider must report the new body, not the one destroyed earlier.
    EXPECT_EQ(hit.rigidbody, go->GetComponent<Rigidbody>());
}

TEST_F(Contacts, BadInputIsReportedOnceAndNeverSimulated) {
    // A box with no height is refused and accounts for the first of the two errors counted below.
    GameObject* flat = StaticBox("Flat", {0, 0, 0}, {1, 0, 1});
    EXPECT_FALSE(flat->GetComponent<BoxCollider>()->inWorld());
    GameObject* negative = world.Create("Negative");
    auto* sphere = negative->AddComponent<SphereCollider>();
    sphere->set_radius(-1.0f);
    // A second bad radius on the same collider must not add another error.
    sphere->set_radius(-2.0f);
    EXPECT_FALSE(sphere->inWorld());
    EXPECT_EQ(world.log().Count(LogType::Error), 2u) << "one line per bad collider";

    world.log().Clear();
    Rigidbody* rb = DynamicBox("Box", {0, 5, 0});
    rb->set_useGravity(false);
    rb->AddForce({NAN, 0, 0});
    rb->AddTorque({0, INFINITY, 0}, ForceMode::Impulse);
    // The force itself is finite here; a bad position alone is enough to have the call refused.
    rb->AddForceAtPosition({1, 0, 0}, {NAN, 0, 0});
    Seconds(0.1);
    EXPECT_EQ(world.log().Count(LogType::Error), 3u);
    // Gravity is off, so any speed at all would have to come from one of the refused calls.
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    EXPECT_TRUE(std::isfinite(rb->transform()->position().x));

    world.log().Clear();
    world.Create("Loose wheel")->AddComponent<WheelCollider>();
    // Runs several steps, yet the missing body may be reported only once.
    Seconds(0.1);
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
    EXPECT_TRUE(world.log().Contains("needs a Rigidbody"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PhysicsTest, WorldFiresATriggerBetweenTwoColliders) {
    GameObject* zone = StaticBox("Finish", {0, 0, 50}, {4, 4, 4}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody* car = DynamicBox("Car", {0, 0, 0});
    car->set_useGravity(false);
    world.Step();
    // The car is 50 m from the zone, so the message comes from this call and not from an overlap.
    world.FireTrigger(zone->GetComponent<Collider>(), car->GetComponent<Collider>());
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter Car"}));
}

}  // namespace
}  // namespace engine
