/*
 * Tests parking bays, customer and bus stops, and cargo pickups, from the trigger that notices a
 * car's ParkCube up to passengers and goods going aboard. A bay reads its centre and edge triggers
 * each frame, times how long the car stands still, and then tells its own object with ParkOK; a
 * stop or pickup on that object answers by sending its people. Bay tests call trigger entries by
 * hand and hold the speed frame by frame, while the stop and pickup tests use shipped templates
 * and let physics find the vehicle. The fixture keeps the latest vehicle's body and cube for all
 * helpers, so a vehicle must be made before they are used.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/levels/LevelWorld.h"
#include "levels/parking/BusParkMission.h"
#include "levels/parking/BusRoadInfo.h"
#include "levels/parking/CarriedGoodInfo.h"
#include "levels/parking/CarrierPerson.h"
#include "levels/parking/CarryMission.h"
#include "levels/parking/DancePeople.h"
#include "levels/parking/EasyParkTrigger.h"
#include "levels/parking/ParkArea.h"
#include "levels/parking/ParkArea_Carry.h"
#include "levels/parking/ParkInfo.h"
#include "levels/parking/ParkTriger.h"
#include "levels/parking/RandomGood.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/runtime/NotificationCenter.h"
#include "shell/data/Main.h"
#include "vehicles/goods/TranslateToTarget.h"

namespace game::levels_test {
namespace {

// Hears what bays and stops tell the level and their own objects.
class Ear : public engine::Behaviour {
public:
    int parkOk = 0, parkComplete = 0, boarded = 0, starRacing = 0;
    engine::GameObject* parked = nullptr;
    // Reaches an Ear placed on the bay's own object. The argument is the parking cube, not the car
    // it belongs to.
    void ParkOK(engine::GameObject* go) { ++parkOk, parked = go; }
    void ParkComplete() { ++parkComplete; }
    void BusPeopleGoInOver() { ++boarded; }
    void _StarRacing() { ++starRacing; }
};

class Parking : public LevelWorld {
protected:
    // Messages and notices find their methods by name, so the type is registered before the first
    // Ear is made. ParkOK is registered but not observed, since a bay sends it to its own object.
    Parking() {
        world.engine().types()
            .Type<Ear>("LevelsTest.Ear")
            .Base<engine::Behaviour>()
            .Method("ParkOK", &Ear::ParkOK)
            .Method("ParkComplete", &Ear::ParkComplete)
            .Method("BusPeopleGoInOver", &Ear::BusPeopleGoInOver)
            .Method("_StarRacing", &Ear::_StarRacing);
        ear = world.Create("Ear")->AddComponent<Ear>();
        for (const char* name : {"ParkComplete", "BusPeopleGoInOver", "_StarRacing"})
            engine::NotificationCenter::Default().AddObserver(ear, name);
    }
    // Several tests seed the shared random source; the reset keeps that seed from reaching the
    // next test.
    ~Parking() override { engine::Random::ResetSource(); }

    // The shipped bus, floating, so that only the test moves it.
    engine::GameObject* Bus() {
        engine::GameObject* bus = engine::Instantiate(Template("Bus/car1"));
        body = bus->GetComponent<engine::Rigidbody>();
        body->set_useGravity(false);
        // The cube is used unchecked, so the bus template must have a child with this name.
        parkCube = bus->transform()->Find("ParkCube")->gameObject();
        cube = parkCube->GetComponent<engine::Collider>();
        return bus;
    }
    // A bare body with its parking cube, whose speed reads back exactly as it is set.
    engine::GameObject* Car() {
        engine::GameObject* car = world.Create("Car");
        body = car->AddComponent<engine::Rigidbody>();
        body->set_useGravity(false);
        // Without drag the speed set in Hold is not slowed before a bay reads it.
        body->set_drag(0.0f);
        parkCube = world.Create("ParkCube");
        parkCube->transform()->SetParent(car->transform());
        auto* box = parkCube->AddComponent<engine::BoxCollider>();
        // A trigger, so the cube does not push against other bodies.
        box->set_isTrigger(true);
        cube = box;
        return car;
    }
    ParkTriger* Trigger(const std::string& name) { return world.Create(name)->AddComponent<ParkTriger>(); }
    ParkArea* Bay() {
        engine::GameObject* go = world.Create("Bay");
        // bayEar follows the latest bay made; an earlier bay's count is no longer reachable
        // through it.
        bayEar = go->AddComponent<Ear>();
        auto* bay = go->AddComponent<ParkArea>();
        bay->center = Trigger("Center");
        // The tests rely on this order: index 0 is the left edge and index 3 the back edge.
        for (int i = 0; i < 4; ++i) bay->Sides.emplace_back(Trigger("Side" + std::to_string(i)));
        return bay;
    }
    // Frames of 1/60 s with the bus's flat speed held at `speed` (and a vertical bounce).
    void Hold(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before every frame, as physics may change it in between. The upward 3 is
            // far over the standstill limit of 0.1, so a bay that counted vertical speed would not
            // start its hold.
            body->set_velocity({0.0f, 3.0f, speed});
            world.Step(1);
        }
    }
    static int Active(const std::vector<engine::Ref<DancePeople>>& people) {
        int n = 0;
        // A destroyed passenger reads as empty and counts as gone, just like an inactive one.
        for (const auto& p : people) n += p && p->gameObject()->activeSelf();
        return n;
    }

    Ear* ear = nullptr;
    Ear* bayEar = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::GameObject* parkCube = nullptr;
    engine::Collider* cube = nullptr;
};

// hitCount follows entries and exits, while target is simply the last cube to enter and is cleared
// by an exit of either. After two entries and the first cube's exit, the count is 1 and the target
// is empty although the second cube is still inside.
TEST_F(Parking, TheBayTriggerCountsParkCubesAndForgetsTheTargetOnAnyExit) {
    Car();
    ParkTriger* t = Trigger("Center");
    engine::GameObject* other = world.Create("Bumper");
    auto* bumper = other->AddComponent<engine::BoxCollider>();
    // The handlers are called directly, so the colliders need not touch.
    t->OnTriggerEnter(bumper);
    EXPECT_EQ(t->hitCount, 0) << "only colliders named ParkCube count";
    engine::GameObject* second = world.Create("ParkCube");
    auto* secondCube = second->AddComponent<engine::BoxCollider>();
    t->OnTriggerEnter(cube);
    t->OnTriggerEnter(secondCube);
    EXPECT_EQ(t->hitCount, 2);
    EXPECT_EQ(t->target.get(), second->transform());
    t->OnTriggerExit(cube);
    EXPECT_EQ(t->hitCount, 1);
    EXPECT_FALSE(t->target) << "the one still inside is forgotten until a ParkCube enters again";
}

// The hold lasts 2 s, which is 120 frames of 1/60 s. After 30 frames the time is 0.5 s, while the
// bar still shows 29/120 because it is drawn one frame behind.
TEST_F(Parking, StandingStillClearOfTheEdgesTakesTheBayOnceAfterTwoSeconds) {
    Car();
    ParkArea* bay = Bay();
    bay->center->OnTriggerEnter(cube);
    Hold(0.0f, 30);
    ASSERT_TRUE(bay->bar) << "the hold shows its bar";
    EXPECT_NE(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
    EXPECT_NEAR(bay->time, 0.5f, 1e-4f);
    // The bar shows the progress of the frame before.
    EXPECT_NEAR(bay->bar->bar->fillAmount(), 29.0f / 120.0f, 1e-3f);
    // Continues the count from the 30 frames above; the limit of 200 turns a bay that is not taken
    // into a failure instead of an endless loop.
    int frames = 30;
    while (!bay->succeed && frames < 200) Hold(0.0f, 1), ++frames;
    EXPECT_NEAR(frames, 120, 1) << "taken on the frame the hold reaches two seconds";
    // Exactly 2: the hold ends at the limit itself, not at whatever the frame times add up to.
    EXPECT_EQ(bay->time, 2.0f);
    // Another second of standing still must not report the bay again, so both counts stay at 1.
    Hold(0.0f, 60);
    EXPECT_EQ(bayEar->parkOk, 1);
    EXPECT_EQ(bayEar->parked, parkCube);
    EXPECT_EQ(ear->parkComplete, 1);
    EXPECT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
    EXPECT_FALSE(bay->bar);
}

// Touching an edge or moving at 0.1 or more sets the hold back to 0, whereas leaving the centre
// keeps its time. The speed limit is exclusive: 0.09 still counts and 0.1 does not.
TEST_F(Parking, AnEdgeTouchOrSpeedRestartsTheHoldWhileLeavingOnlyPausesIt) {
    struct Case {
        const char* what;
        int side;      // an edge the car touches, or -1
        float speed;   // flat speed while held
        bool counts;
    } cases[] = {
        {"clear and still", -1, 0.0f, true},
        {"creeping below 0.1", -1, 0.09f, true},
        {"moving at 0.1", -1, 0.1f, false},
        {"moving fast", -1, 5.0f, false},
        {"one wheel over the left edge", 0, 0.0f, false},
        {"over the back edge", 3, 0.0f, false},
    };
    Car();
    for (const Case& c : cases) {
        ParkArea* bay = Bay();
        bay->center->OnTriggerEnter(cube);
        // Half a second is built up first, so a reset to 0 can be told from a hold that merely
        // stops. A frame that counts brings it to 31/60.
        Hold(0.0f, 30);
        if (c.side >= 0) bay->Sides[c.side]->OnTriggerEnter(cube);
        bay->center->OnTriggerEnter(cube);  // the edge entry forgot the target
        Hold(c.speed, 1);
        if (c.counts) EXPECT_NEAR(bay->time, 31.0f / 60.0f, 1e-4f) << c.what;
        else EXPECT_EQ(bay->time, 0.0f) << c.what << " read " << bay->targetSpeed;
        EXPECT_FALSE(bay->succeed);
        engine::Object::Destroy(bay->gameObject());
        // Lets the destroyed bay go before the next one is made around the same cube.
        world.Step(1);
    }

    ParkArea* bay = Bay();
    bay->center->OnTriggerEnter(cube);
    // 114 frames are 1.9 s, six frames short of the two seconds.
    Hold(0.0f, 114);
    bay->center->OnTriggerExit(cube);
    // A whole second outside adds nothing to the hold.
    Hold(0.0f, 60);
    EXPECT_NEAR(bay->time, 1.9f, 1e-3f) << "rolling out of the centre pauses the hold";
    EXPECT_FALSE(bay->bar) << "and takes the bar away";
    bay->center->OnTriggerEnter(cube);
    // Six frames would reach 2 s; the seventh allows for rounding in the summed time.
    Hold(0.0f, 7);
    EXPECT_TRUE(bay->succeed) << "coming back continues from 1.9 s";
}

TEST_F(Parking, TwoParkCubesInTheCentreAndOneLeavingLeavesTheBayWaiting) {
    Car();
    ParkArea* bay = Bay();
    engine::GameObject* second = world.Create("ParkCube");
    auto* secondCube = second->AddComponent<engine::BoxCollider>();
    bay->center->OnTriggerEnter(cube);
    bay->center->OnTriggerEnter(secondCube);
    Hold(0.0f, 10);
    // The exit empties the target while the first cube still counts as inside, so the bay has no
    // car to time.
    bay->center->OnTriggerExit(secondCube);
    const float held = bay->time;
    // 200 frames are well over the 120 that a running hold would need, so an unchanged time means
    // it is paused and not just slow.
    Hold(0.0f, 200);
    EXPECT_EQ(bay->center->hitCount, 1);
    EXPECT_EQ(bay->time, held);
    EXPECT_FALSE(bay->succeed);
}

// This bay has no edge triggers and needs 0.1 s, or six frames. It tells its own object like the
// other bay, but posts no ParkComplete and shows no ParkInfo bar.
TEST_F(Parking, TheQuickBayTakesATenthOfASecondAndPostsNothing) {
    Car();
    engine::GameObject* go = world.Create("Pickup");
    auto* quickEar = go->AddComponent<Ear>();
    auto* bay = go->AddComponent<ParkArea_Carry>();
    bay->center = Trigger("Center");
    bay->center->OnTriggerEnter(cube);
    // Four frames are short of the limit, so the reset by the moving frame below can be seen.
    Hold(0.0f, 4);
    EXPECT_NEAR(bay->time, 4.0f / 60.0f, 1e-4f);
    Hold(0.2f, 1);
    EXPECT_EQ(bay->time, 0.0f);
    // Counted from 0 again, with one frame to spare for rounding.
    Hold(0.0f, 7);
    EXPECT_TRUE(bay->succeed);
    EXPECT_EQ(quickEar->parkOk, 1);
    EXPECT_EQ(quickEar->parked, parkCube);
    EXPECT_EQ(ear->parkComplete, 0);
    EXPECT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
}

TEST_F(Parking, TheCustomerStopHoldsABusThatNoLongerRollsForwardOrBack) {
    engine::GameObject* bus = Car();
    // A quarter turn makes the bus face +x, so its rolling speed is the x part of its velocity.
    bus->transform()->set_eulerAngles({0, 90, 0});
    auto* stop = world.Create("Customer")->AddComponent<EasyParkTrigger>();
    stop->OnTriggerEnter(cube);
    // Only the cube entered; the stop has found the body on its parent.
    ASSERT_EQ(stop->carbody.get(), body);
    body->set_velocity({2.0f, 0, 0});  // forward, the bus faces +x
    world.Step(1);
    EXPECT_FALSE(stop->parkOk);
    // The total speed is about 3, but the part along the bus is 0.05, so it counts as stopped. The
    // stop then brakes the body, which takes away the sideways slide too.
    body->set_velocity({0.05f, 0, 3.0f});  // sliding sideways only
    world.Step(1);
    EXPECT_TRUE(stop->parkOk);
    EXPECT_TRUE(world.log().Contains("parkok"));
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.1f);
    stop->OnTriggerExit(cube);
    EXPECT_FALSE(stop->target);
    EXPECT_TRUE(stop->parkOk) << "never cleared";
}

TEST_F(Parking, TheBusStopKeepsAllButThreeOrFourAndBoardsThemOneEveryTwoSeconds) {
    std::vector<size_t> left;
    // Eight seeds, so that both outcomes, three and four passengers left, turn up at least once.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        engine::Random::InitState(seed);
        engine::GameObject* stopObject = engine::Instantiate(Template("Park/BusStop"));
        auto* stop = stopObject->GetComponentInChildren<BusParkMission>();
        // The stop thins out its crowd in its first frame, so the list is read after a step.
        world.Step(1);
        left.push_back(stop->list.size());
        engine::Object::Destroy(stopObject);
        world.Step(1);
    }
    EXPECT_NE(std::find(left.begin(), left.end(), 3u), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), 4u), left.end());
    for (size_t n : left) EXPECT_TRUE(n == 3 || n == 4) << n;

    engine::GameObject* bus = Bus();
    engine::Transform* door = bus->transform()->Find("Door");
    engine::GameObject* stopObject = engine::Instantiate(Template("Park/BusStop"));
    // This reference turns false when the stop is destroyed, which a plain pointer could not show.
    const engine::Ref<engine::GameObject> stopRef(stopObject);
    auto* stop = stopObject->GetComponentInChildren<BusParkMission>();
    world.Step(1);
    // A copy, because the stop and its own list go before the passengers have been checked for the
    // last time.
    const std::vector<engine::Ref<DancePeople>> people = stop->list;
    const int count = static_cast<int>(people.size());
    for (const auto& p : people)
        EXPECT_TRUE(p->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("dance"));
    // The bus stands in the stop's bay: the bay takes it and tells the stop.
    for (int i = 0; i < 200 && !stop->detect; ++i) world.Step(1);
    ASSERT_TRUE(stop->detect);
    // The stop hides by shrinking to zero and is destroyed later, since it still has to send off
    // the remaining passengers.
    EXPECT_EQ(stop->transform()->localScale(), engine::Vector3::zero());
    EXPECT_TRUE(people[0]->walkToTarget);
    EXPECT_FALSE(people[1]->walkToTarget);
    world.Advance(1.0);
    // Angles above 180 are read as negative, so 270 becomes -90 and a door that swings either way
    // counts as open.
    EXPECT_GT(std::fabs(door->localEulerAngles().y - 360.0f * (door->localEulerAngles().y > 180.0f)), 45.0f);
    // Makes 2.1 s since the first passenger left, just past the two-second gap.
    world.Advance(1.1);
    EXPECT_TRUE(people[1]->walkToTarget) << "the second leaves two seconds after the first";
    int frames = 0;
    while (Active(people) > 0 && frames < 60 * 30) {
        world.Step(1), ++frames;
        // Checked again after the step, because the last passenger may have gone aboard in this
        // very frame.
        if (Active(people) > 0) {
            EXPECT_EQ(ear->boarded, 0) << "the stop waits for the last passenger";
        }
    }
    // 2.1 s had passed before the count began. With three passengers the last leaves after 4 s,
    // with four after 6 s, and nobody can be aboard sooner.
    EXPECT_GE(frames / 60.0 + 2.1, 2.0 * (count - 1)) << "the last leaves " << 2 * (count - 1) << " s after the first";
    world.Step(2);
    EXPECT_EQ(ear->boarded, 1);
    EXPECT_FALSE(stopRef) << "the whole stop goes";
    world.Advance(1.0);
    EXPECT_NEAR(door->localEulerAngles().y, 0.0f, 1.0f) << "the door closes behind the last";
}

TEST_F(Parking, AStopOrPickupCannotBoardAVehicleWithoutWayPoints) {
    engine::GameObject* stopObject = engine::Instantiate(Template("Park/BusStop"));
    auto* stop = stopObject->GetComponentInChildren<BusParkMission>();
    world.Step(1);
    // This cube has no vehicle around it and so no way points. The stop must refuse it and stay
    // ready, which detect shows.
    stop->ParkOK(world.Create("ParkCube"));
    EXPECT_FALSE(stop->detect);
    EXPECT_TRUE(world.log().Contains("has no way points", engine::LogType::Error));
    // Two is fewer than the three or four a stop keeps, so there is nobody to remove. The second
    // stop shares these passengers by reference.
    stop->list.resize(2);
    auto* tooFew = world.Create("Stop")->AddComponent<BusParkMission>();
    tooFew->list = stop->list;
    world.Step(1);
    EXPECT_EQ(tooFew->list.size(), 2u) << "a short crowd is left as it is";
    EXPECT_TRUE(world.log().Contains("too few to leave", engine::LogType::Error));
}

// Calling WalkToTarget moves the passenger to the first point and starts the walk along the legs.
// It turns at most 300 degrees a second, stays upright, and is switched off at the last point.
TEST_F(Parking, APassengerWalksUprightTurningAtMostThreeHundredDegreesASecond) {
    engine::GameObject* holder = world.Create("Road");
    std::vector<engine::Ref<engine::Transform>> points;
    // The last leg goes from (0, 0, 8) to (0, 1, 10), so it is the one that climbs.
    for (engine::Vector3 at : {engine::Vector3{0, 0, 5}, engine::Vector3{0, 0, 8}, engine::Vector3{0, 1, 10}}) {
        engine::GameObject* p = world.Create("Point");
        p->transform()->SetParent(holder->transform());
        p->transform()->set_position(at);
        points.emplace_back(p->transform());
    }
    auto* walker = engine::Instantiate(Template("People/Passenger"))->GetComponent<DancePeople>();
    walker->transform()->set_position({-3, 2, 0});
    // Faces away from the path, so the turn is half a circle and the rate limit shows in the first
    // frame.
    walker->transform()->set_eulerAngles({0, 180, 0});
    world.Step(1);
    walker->WalkToTarget(points);
    EXPECT_EQ(walker->transform()->position(), (engine::Vector3{0, 2, 5})) << "to the first point, own height kept";
    EXPECT_EQ(walker->nowPoint, 0);
    EXPECT_TRUE(walker->GetComponent<engine::Animator>()->IsInTransition(0)) << "cross-fading to IdleWalk";
    world.Step(2);  // the first point is reached at once; then it turns toward the second
    // DeltaAngle gives the turn as a signed difference, and the absolute value accepts either
    // direction.
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(walker->transform()->eulerAngles().y, 180.0f)), 5.0f, 0.1f)
        << "5 degrees in a 1/60 s frame";
    EXPECT_NEAR(walker->transform()->eulerAngles().x, 0.0f, 1e-3f);
    for (int i = 0; i < 60 * 20 && walker->gameObject()->activeSelf(); ++i) world.Step(1);
    EXPECT_FALSE(walker->gameObject()->activeSelf()) << "aboard";
    // The walk keeps the passenger's own height of 2, and the last leg rises by 1, so 2.3 is
    // passed only if it climbs.
    EXPECT_GT(walker->transform()->position().y, 2.3f) << "it climbs the last leg";

    auto* late = engine::Instantiate(Template("People/Passenger"))->GetComponent<DancePeople>();
    // At z = 9 it is already between the second point at 8 and the third at 10, so it starts there
    // without being moved.
    late->transform()->set_position({2, 0, 9});
    world.Step(1);
    late->WalkToTarget(points);
    EXPECT_EQ(late->nowPoint, 1) << "past the last point's side it joins the last leg";
    EXPECT_EQ(late->transform()->position(), (engine::Vector3{2, 0, 9}));

    auto* lost = engine::Instantiate(Template("People/Passenger"))->GetComponent<DancePeople>();
    // A single point makes no leg to walk, so the call is refused with an error and the passenger
    // stays idle.
    lost->WalkToTarget({points[0]});
    EXPECT_FALSE(lost->walkToTarget);
    EXPECT_TRUE(world.log().Contains("at least two way points", engine::LogType::Error));
}

TEST_F(Parking, APickupNobodyStopsAtGoesAfterThreeSeconds) {
    engine::GameObject* pickup = engine::Instantiate(Template("Park/CargoPickup"));
    const engine::Ref<engine::GameObject> pickupRef(pickup);
    // 2.9 s and then 3.1 s lie on either side of the three-second limit.
    world.Advance(2.9);
    EXPECT_TRUE(pickupRef);
    world.Advance(0.2);
    EXPECT_FALSE(pickupRef);
}

// The bay takes the truck, the mission sends its carriers, and each posts _StarRacing on arrival.
// When all goods are aboard the pickup destroys itself and posts the same notice as a bus stop.
TEST_F(Parking, CarriersBringTheirGoodsToTheTruckAndThePickupEnds) {
    Bus();
    engine::GameObject* pickup = engine::Instantiate(Template("Park/CargoPickup"));
    const engine::Ref<engine::GameObject> pickupRef(pickup);
    auto* mission = pickup->GetComponentInChildren<CarryMission>();
    world.Step(1);
    const std::vector<engine::Ref<CarrierPerson>> carriers = mission->list;
    ASSERT_EQ(carriers.size(), 3u);
    // The truck stands in the pickup's quick bay, which takes it in a tenth of a second.
    for (int i = 0; i < 30 && !mission->detect; ++i) world.Step(1);
    ASSERT_TRUE(mission->detect);
    EXPECT_FALSE(mission->autoDestroy);
    for (const auto& c : carriers) EXPECT_TRUE(c->walkToTarget) << "all start at once";
    // Longer than the three seconds after which an unused pickup goes, so a timer still running
    // would show here.
    world.Advance(3.5);
    EXPECT_TRUE(pickupRef) << "a pickup being loaded stays";
    // Both waiting loops below share this count, so loading and leaving together get at most 30 s.
    int frames = 0;
    while (frames < 60 * 30 && ear->starRacing < 3) world.Step(1), ++frames;
    EXPECT_EQ(ear->starRacing, 3) << "every carrier reaches the truck";
    for (const auto& c : carriers) {
        // From the carrier to the good it picked, and from there to the mover that lifts it.
        // Having points[2] as its target means the lift is on its way to that point or has reached
        // it.
        auto* lift = c->randomGood->choosedGoods->GetComponent<CarriedGoodInfo>()->translateToTarget.get();
        EXPECT_EQ(lift->nowTarget.get(), lift->points[2].get()) << "its good is lifted aboard";
    }
    while (frames < 60 * 30 && pickupRef) world.Step(1), ++frames;
    EXPECT_FALSE(pickupRef);
    // One more frame for the closing notice to arrive after the pickup has gone.
    world.Step(1);
    EXPECT_EQ(ear->boarded, 1);
}

// The cap is an upper bound on the index a carrier may pick from its list. Names outside the
// table, the empty one included, get 3, the same as car1.
TEST_F(Parking, TheCarDecidesHowManyKindsOfGoodsACarrierMayHold) {
    const std::pair<const char*, int> caps[] = {{"car1", 3}, {"car2", 4}, {"car3", 5}, {"car4", 6}, {"car5", 8},
                                                {"car6", 8}, {"car7", 9}, {"car8", 10}, {"car9", 3}, {"", 3}};
    for (const auto& [car, cap] : caps) EXPECT_EQ(RandomGood::CapFor(car), cap) << car;

    for (const auto& [car, cap] : {std::pair<const char*, int>{"car6", 8}, {"car99", 3}}) {
        // Set before the carrier is made, since the carrier reads the current car when it picks
        // its good.
        Main::Sington()->GetUserData()->set_nowcar(car);
        // Each seed gives one random pick, so repeating makes an index at or above the cap more
        // likely to turn up.
        for (int seed = 0; seed < 12; ++seed) {
            engine::Random::InitState(seed);
            auto* good = engine::Instantiate(Template("People/Carrier"))->GetComponent<RandomGood>();
            world.Step(1);
            EXPECT_EQ(good->NowCar, car);
            ASSERT_TRUE(good->choosedGoods);
            // Exactly one good may be active; index ends up as the position of the last active one
            // found.
            int shown = 0, index = -1;
            for (size_t i = 0; i < good->GoodsList.size(); ++i)
                if (good->GoodsList[i]->activeSelf()) ++shown, index = static_cast<int>(i);
            EXPECT_EQ(shown, 1);
            EXPECT_LT(index, cap) << car;
            auto* info = good->choosedGoods->GetComponent<CarriedGoodInfo>();
            // The hands must reach for the grips of the good that was picked, because each good
            // carries its own pair.
            EXPECT_EQ(good->fullBodyBipedIK->leftHandEffector.target.get(), info->LeftHand.get());
            EXPECT_EQ(good->fullBodyBipedIK->rightHandEffector.target.get(), info->RightHand.get());
            engine::Object::Destroy(good->gameObject());
            world.Step(1);
        }
    }
}

}  // namespace
}  // namespace game::levels_test
