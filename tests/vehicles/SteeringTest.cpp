/*
 * Checks the steering behaviours, the road car and the goods lift by running small worlds frame by
 * frame and comparing forces, positions and flags with hand-worked numbers. The agent tests attach
 * a Vehicle or AILocomotion with steering components, then either call Force directly or let the
 * agent gather the forces itself. The car tests link markers into chains that the car follows
 * through its point, and the lift tests send a good between heights or along a route. Several
 * expectations hold only after a first frame has run, so set-up normally steps the world before
 * anything is measured.
 */
#include <cmath>
#include <vector>

#include "VehicleWorld.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/goods/TranslateToTarget.h"
#include "vehicles/steering/AICar.h"
#include "vehicles/steering/AILocomotion.h"
#include "vehicles/steering/GarageAnimalAiContral.h"
#include "vehicles/steering/IRouteMarker.h"
#include "vehicles/steering/SteeringForArrive.h"
#include "vehicles/steering/SteeringForCollisionAvoidance.h"
#include "vehicles/steering/SteeringForFlee.h"
#include "vehicles/steering/SteeringForSeek.h"
#include "vehicles/steering/SteeringForWander.h"

namespace game::vehicles_test {
namespace {

using engine::Vector3;

// A steering behaviour that always wants the same force.
class FixedPush : public Steering {
public:
    Vector3 push;
    // Counts the calls to Force, which shows whether and when the agent consulted this behaviour,
    // even if the resulting force has no effect.
    int asked = 0;
    Vector3 Force() override {
        ++asked;
        return push;
    }
};

class Agents : public VehicleWorld {
protected:
    // Some tests replace the random source with a constant. Resetting it here, even when an
    // assertion has failed, keeps that constant out of later tests.
    ~Agents() override { engine::Random::ResetSource(); }
    engine::GameObject* Target(Vector3 at) {
        engine::GameObject* t = world.Create("Target");
        t->transform()->set_position(at);
        return t;
    }
    // An agent that has run its first frame, at `at` with `velocity`.
    template <class S>
    S* Agent(Vector3 at, Vector3 velocity = {}) {
        engine::GameObject* go = world.Create("Agent");
        go->transform()->set_position(at);
        auto* agent = go->AddComponent<Vehicle>();
        auto* s = go->AddComponent<S>();
        world.Step();
        // Set after the first frame, so a direct call to Force sees exactly this velocity and an
        // agent that has not yet moved from its start.
        agent->velocity = velocity;
        return s;
    }
};

// Expected sum: 10 at weight 3 gives 30, the zero-weight push adds nothing, the disabled one is
// skipped, and dividing by mass 2 leaves 15.
TEST_F(Agents, TheAgentSumsEnabledWeightedForcesAtItsIntervalAndClampsThem) {
    engine::GameObject* go = world.Create("Agent");
    auto* agent = go->AddComponent<Vehicle>();
    agent->mass = 2;
    auto* a = go->AddComponent<FixedPush>();
    a->push = {10, 0, 0};
    auto* off = go->AddComponent<FixedPush>();
    off->push = {0, 0, 50};
    off->set_enabled(false);
    auto* zero = go->AddComponent<FixedPush>();
    zero->push = {0, 0, 50};
    zero->weight = 0;
    a->weight = 3;
    world.Step();  // first frame
    // The disabled behaviour is still collected; it is left out when forces are computed, not when
    // the list is built.
    ASSERT_EQ(agent->steerings.size(), 3u);
    EXPECT_EQ(agent->sqrMaxSpeed, 100.0f);

    world.Step(10);  // 1/6 s: not yet past the 0.2 s interval
    EXPECT_EQ(a->asked, 0);
    // Thirteen frames since the first one make about 0.217 s, enough for one computation but not
    // for two.
    world.Step(3);
    EXPECT_EQ(a->asked, 1);
    EXPECT_EQ(zero->asked, 1);  // weight 0 still runs
    EXPECT_EQ(off->asked, 0);   // a disabled one does not
    EXPECT_EQ(agent->acceleration, Vector3(15, 0, 0));
    EXPECT_LT(agent->timer, 0.02f);  // counting again from the computation
    EXPECT_TRUE(world.log().Contains("computeInterval: 0.2", engine::LogType::Log));

    a->push = {1000, 0, 0};
    // Longer than one interval, so the new push is certain to have been picked up. Weighted it is
    // 3000, and the clamp comes before the division by mass.
    world.Advance(0.25);
    EXPECT_EQ(agent->getacc(), Vector3(50, 0, 0));  // maxForce 100 over mass 2
}

TEST_F(Agents, SeekFleeAndArriveFollowTheirFormulas) {
    auto* seek = Agent<SteeringForSeek>({0, 0, 0}, {1, 0, 0});
    seek->target = Target({0, 5, 3});
    // The direction is normalised in 3D before its height is dropped: 3 / sqrt(34) of speed 10 is
    // about 5.14 along z. Dropping the height first would give the full 10. The current velocity
    // of 1 along x is then subtracted.
    EXPECT_EQ(seek->Force(), Vector3(-1, 0, 10 * 3 / std::sqrt(34.0f)));  // planar: no climb

    // The first target is over 100 away in space but 19 along the ground, so it still frightens
    // the agent, and the force keeps its large downward part.
    struct FleeCase {
        Vector3 target;
        Vector3 force;
    } flees[] = {
        {{0, 100, 19}, Vector3(0, -100, -19).normalized() * 10},  // height ignored, flight in 3D
        {{0, 0, 21}, {}},                                         // beyond fearDistance 20
    };
    for (const FleeCase& c : flees) {
        auto* flee = Agent<SteeringForFlee>({0, 0, 0});
        flee->target = Target(c.target);
        EXPECT_EQ(flee->Force(), c.force);
    }

    // With slowDownDistance 5, the first case gives 10 - 2 = 8 along z. In the last, the offset
    // (0, 0, 4) minus twice the velocity (1, 0, 1) gives (-2, 0, 2).
    struct ArriveCase {
        Vector3 target, velocity, force;
    } arrives[] = {
        {{0, 0, 20}, {0, 0, 2}, {0, 0, 8}},   // outside: full speed minus velocity
        {{0, 3, 4}, {}, {0, 0, 4}},           // inside, at rest: pulled by the distance
        {{0, 0, 4}, {1, 0, 1}, {-2, 0, 2}},   // inside: t - 2v
    };
    for (const ArriveCase& c : arrives) {
        auto* arrive = Agent<SteeringForArrive>({0, 0, 0}, c.velocity);
        arrive->slowDownDistance = 5;
        arrive->target = Target(c.target);
        EXPECT_EQ(arrive->Force(), c.force);
    }
}

TEST_F(Agents, WanderKeepsItsPointOnTheCircleAndRotationMatrixTurnsClockwise) {
    engine::Random::SetSource([] { return 0u; });  // every draw 0: jitter (-j, -j, -j)
    engine::GameObject* go = world.Create("Agent");
    go->AddComponent<Vehicle>();
    auto* wander = go->AddComponent<SteeringForWander>();
    wander->wanderRadius = 2;
    wander->wanderDistance = 3;
    wander->wanderJitter = 1;
    world.Step();
    // The starting point lies on the circle's diagonal: radius 2 times 0.7071.
    EXPECT_NEAR(wander->circleTarget.x, 1.414f, 1e-3f);
    const Vector3 f = wander->Force();
    // Jitter moves the point off the circle, so Force has to scale it back to the radius on each
    // call.
    EXPECT_NEAR(wander->circleTarget.magnitude(), 2.0f, 1e-4f);
    EXPECT_EQ(wander->circleTarget.y, 0.0f);  // planar
    EXPECT_NEAR(f.magnitude(), 10.0f, 1e-3f);  // at rest: full speed toward the point

    const engine::Vector2 r = SteeringForWander::RotationMatrix({1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, -1.0f, 1e-6f);
}

TEST_F(Agents, AvoidanceLooksFurtherTheFasterItGoesAndPushesAwayFromWhatItSees) {
    engine::GameObject* wall = world.Create("Wall");
    wall->transform()->set_position({0, 0, 5});
    wall->AddComponent<engine::BoxCollider>();
    // The look-ahead is 2 at the full speed of 10 and shrinks in proportion. From z = 2.8 it ends
    // at 4.8, inside the wall, or at 3.8, short of it.
    struct Case {
        float speed, seeAhead;
        bool hit;
    } cases[] = {{10, 2, true}, {5, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        auto* avoid = Agent<SteeringForCollisionAvoidance>({0, 0, 2.8f}, {0, 0, c.speed});
        avoid->avoidanceForce = 3;
        EXPECT_FLOAT_EQ(avoid->SeeAhead(), c.seeAhead);
        const Vector3 f = avoid->Force();
        if (c.hit) {
            // That is -0.2 times avoidanceForce 3, or -0.6: a push back along z, against the
            // direction of travel.
            EXPECT_NEAR(f.z, (4.8f - 5.0f) * 3, 1e-4f);  // from the wall's centre to the look-ahead point
        } else {
            EXPECT_EQ(f, Vector3::zero());
        }
        // Every case starts at the same spot, so the previous agent must be gone before the next
        // one looks ahead.
        engine::Object::DestroyImmediate(avoid->gameObject());
    }
}

// Two walkers share one world with opposite pushes. If the acceleration were shared between
// agents, both would drift the same way.
TEST_F(Agents, EachLocomotionAgentMovesByItsOwnAccelerationAndTurnsOnTheGround) {
    std::vector<AILocomotion*> walkers;
    for (float push : {10.0f, -10.0f}) {
        engine::GameObject* go = world.Create("Walker");
        auto* walker = go->AddComponent<AILocomotion>();
        walker->maxSpeed = 4;
        // The upward 3 is there to be discarded; velocity and position must stay at y = 0.
        go->AddComponent<FixedPush>()->push = {push, 3, 0};
        walkers.push_back(walker);
    }
    world.Advance(3.0);
    for (AILocomotion* w : walkers) {
        const float sign = w == walkers[0] ? 1.0f : -1.0f;
        EXPECT_NEAR(w->velocity.x, 4 * sign, 0.05f);  // capped, and planar
        EXPECT_EQ(w->velocity.y, 0.0f);
        EXPECT_GT(w->transform()->position().x * sign, 5.0f);
        EXPECT_EQ(w->transform()->position().y, 0.0f);
        EXPECT_GT(w->transform()->forward().x * sign, 0.99f);
    }
}

TEST_F(Agents, GarageAnimalsDrawTheirStateOnTheFirstFrameAndWanderOnlyWhenWalking) {
    struct Case {
        uint32_t draw;  // the random source's every value
        bool idle;
    } cases[] = {{0u, true}, {0xFFFFFFFFu, false}};
    for (const Case& c : cases) {
        // The draw is captured by value, so the installed source does not depend on the loop
        // variable.
        engine::Random::SetSource([d = c.draw] { return d; });
        engine::GameObject* go = world.Create("Sheep");
        engine::GameObject* pose = Child(go, "Idle");
        auto* walker = go->AddComponent<AILocomotion>();
        auto* wander = go->AddComponent<SteeringForWander>();
        auto* animal = go->AddComponent<GarageAnimalAiContral>();
        animal->idleState = pose;
        world.Step();
        EXPECT_EQ(animal->isIdleState, c.idle);
        EXPECT_EQ(animal->isWalkState, !c.idle);
        EXPECT_EQ(pose->activeSelf(), c.idle);
        const float left = c.idle ? animal->idleTime : animal->walkTime;
        // The drawn time lies between 100000 and 300000; the slack of 1 leaves room for the first
        // frame's countdown.
        EXPECT_GE(left, 100000.0f - 1.0f);
        EXPECT_LT(left, 300000.0f);
        // Both the mover and the wander behaviour are switched off while idle, so the animal
        // neither moves nor computes a wander force.
        EXPECT_EQ(walker->enabled(), !c.idle);
        EXPECT_EQ(wander->enabled(), !c.idle);
        engine::Object::DestroyImmediate(go);
    }
}

// A route marker held in the test: the car only reads its position and its follower.
class Marker : public engine::Behaviour, public IRouteMarker {
public:
    // Markers may form a ring through this link, since the world holds the objects and the link is
    // just a reference.
    engine::Ref<Marker> next;
    Vector3 MarkerPosition() const override { return transform()->position(); }
    IRouteMarker* NextMarker() const override { return next.get(); }
};

class TrafficCar : public Agents {
protected:
    TrafficCar() {
        engine::GameObject* go = world.Create("AICar");
        body = go->AddComponent<engine::Rigidbody>();
        body->set_mass(1000);  // the press of 10000 is ten times gravity's pull on it
        body->set_useGravity(false);
        go->AddComponent<engine::BoxCollider>();
        car = go->AddComponent<AICar>();
    }
    Marker* Place(Vector3 at) {
        engine::GameObject* go = world.Create("RoadPoint");
        go->transform()->set_position(at);
        return go->AddComponent<Marker>();
    }
    // Speed along the ground. Vertical motion is dropped so that sinking or being pressed down
    // does not count as driving.
    float Speed() const {
        Vector3 v = body->velocity();
        v.y = 0;
        return v.magnitude();
    }
    engine::Rigidbody* body;
    AICar* car;
};

TEST_F(TrafficCar, DrivesAClosedChainRoundAndRound) {
    Marker* a = Place({0, 0, 20});
    Marker* b = Place({20, 0, 20});
    Marker* c = Place({20, 0, 0});
    Marker* d = Place({0, 0, 0});
    a->next = b;
    b->next = c;
    c->next = d;
    d->next = a;
    car->point = a;
    std::vector<IRouteMarker*> seen;
    // Twenty seconds at 10 per second is about 200 units, while one lap of the square is 80, so
    // the car has time for more than two laps.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        world.Step();
        // Records a marker when the target changes, not on every frame, so seen lists the markers
        // in the order they were headed for.
        if (seen.empty() || seen.back() != car->point.get()) seen.push_back(car->point.get());
    }
    ASSERT_GE(seen.size(), 6u);  // past the last marker and on round again
    // Entries 0 to 3 are a, b, c and d; entry 4 is a again, which shows that the link from d back
    // to a was followed.
    EXPECT_EQ(seen[4], a);
    EXPECT_NEAR(Speed(), 10.0f, 1e-3f);
    const Vector3 p = car->transform()->position();
    // The square's centre is at 10 and its sides are 10 away from it, which leaves 6 for swinging
    // wide at corners.
    EXPECT_LT(std::fabs(p.x - 10), 16.0f);  // still on the square
    EXPECT_LT(std::fabs(p.z - 10), 16.0f);
}

TEST_F(TrafficCar, KeepsItsSpeedPastTheEndAndTreatsAGoneMarkerAsNone) {
    Marker* end = Place({0, 0, 5});
    car->point = end;
    world.Advance(1.0);
    EXPECT_EQ(car->point.get(), nullptr);  // reached, and nothing follows
    const Vector3 heading = car->transform()->forward();
    world.Advance(2.0);
    EXPECT_NEAR(Speed(), 10.0f, 1e-3f);
    EXPECT_EQ(car->transform()->forward(), heading);

    Marker* aside = Place({50, 0, 0});
    car->point = aside;
    // Destroyed before any step, so the car never gets a frame in which the marker exists.
    engine::Object::DestroyImmediate(aside->gameObject());
    world.Advance(1.0);
    EXPECT_EQ(car->transform()->forward(), heading);  // no turn toward where it stood
}

}  // namespace
}  // namespace game::vehicles_test

namespace game::vehicles_test {
namespace {

class Lift : public VehicleWorld {
protected:
    Lift() {
        for (float y : {0.9f, 1.2f, 1.7f}) {
            engine::GameObject* p = world.Create("Point");
            p->transform()->set_position({0, y, 0});
            lift_points.push_back(p->transform());
        }
        engine::GameObject* go = world.Create("Good");
        go->transform()->set_position({0, 0.9f, 0});
        good = go->AddComponent<TranslateToTarget>();
        for (engine::Transform* t : lift_points) good->points.emplace_back(t);
    }
    float Height() const { return good->transform()->position().y; }
    // Kept apart from good->points, which a test shortens, so the expected heights stay available.
    std::vector<engine::Transform*> lift_points;
    TranslateToTarget* good;
};

TEST_F(Lift, TheGoodGoesToTheMiddleFirstThenWhereItIsSent) {
    world.Step();
    // The good already stands at the lowest point, yet its first target is the middle one.
    EXPECT_EQ(good->nowTarget.get(), lift_points[1]);
    world.Advance(1.0);
    EXPECT_FALSE(good->walkToPoint);
    EXPECT_NEAR(Height(), 1.2f, 0.1f);

    for (int point : {2, 0}) {
        const float from = Height();
        if (point == 2) good->ChangeToTopPoint();
        else good->ChangeToBottomPoint();
        // A tenth of a second at 1.5 per second is 0.15; the tolerance of 0.03 covers about one
        // frame of travel, 0.025.
        world.Advance(0.1);
        EXPECT_NEAR(std::fabs(Height() - from), 0.15f, 0.03f);  // 1.5 per second
        world.Advance(1.0);
        EXPECT_FALSE(good->walkToPoint);
        EXPECT_NEAR(Height(), lift_points[static_cast<size_t>(point)]->position().y, 0.1f);
    }

    // With a single point left there is no top to go to: the request logs one error and starts no
    // movement.
    good->points.resize(1);
    good->ChangeToTopPoint();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(good->walkToPoint);
}

TEST_F(Lift, AWalkVisitsItsPointsInTurnAndEndsAtTheLast) {
    world.Step();
    std::vector<engine::Ref<engine::Transform>> route;
    for (Vector3 at : {Vector3(0, 0, 3), Vector3(2, 0, 3)}) {
        engine::GameObject* p = world.Create("WalkPoint");
        p->transform()->set_position(at);
        route.emplace_back(p->transform());
    }
    good->WalkToTarget(route);
    world.Advance(10.0);
    EXPECT_FALSE(good->walkToTarget);
    // The index ends one past the last of the two points, and that is how a finished walk is
    // recognised.
    EXPECT_EQ(good->nowPoint, 2);
    Vector3 p = good->transform()->position();
    // Height is left out: the walk is judged by its place on the ground.
    EXPECT_LT(std::hypot(p.x - 2, p.z - 3), 0.3f);

    good->WalkToTarget(route);  // nowPoint still stands at the end: the walk is over at once
    world.Step();
    EXPECT_FALSE(good->walkToTarget);
    EXPECT_EQ(good->transform()->position(), p);
}

}  // namespace
}  // namespace game::vehicles_test
