/*
 * Drives a simulated car through settling, accelerating, braking, steering, collisions, towing and
 * carrying a load, and checks its motion against broad physical bounds. The fixture lays the
 * ground, MakeCar assembles body, wheels and controller, and Drive holds one input while it steps
 * the world. Most tests let the car settle or drive for a while and then read its position, speed
 * and wheels. Others remove or replace the body to see that controller and wheels keep up. The
 * skid mark test at the end needs no car and builds its own world.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/CarInput.h"
#include "platform/physics/CarController.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/physics/WheelCollider.h"

namespace engine {
namespace {

// Sets a frame of 0.02 s, the length Drive assumes when it turns seconds into frames. A test may
// change it after this constructor has run.
class Car : public PhysicsTest {
public:
    Car() {
        world.set_frameTime(0.02);
        Ground();
    }

    // A 1.2 t car, 4 m long, on four wheels, facing +z.
    CarController* MakeCar(Vector3 position = {0, 0.2f, 0}) {
        GameObject* car = world.Create("Car");
        car->transform()->set_position(position);
        auto* box = car->AddComponent<BoxCollider>();
        box->set_center({0, 0.8f, 0});
        box->set_size({1.8f, 0.8f, 4.0f});
        auto* rb = car->AddComponent<Rigidbody>();
        rb->set_mass(1200.0f);
        // Sits below the centre of the box, which is at 0.8, and so makes the car harder to tip.
        // One test raises it to that height on purpose.
        rb->set_centerOfMass({0, 0.3f, 0});
        // The wheel mounts sit 0.6 above the car's origin. With the origin at 0.2, a fully
        // extended wheel has its lowest point at 0.8 - 0.25 - 0.35 = 0.2, so a new car drops a
        // little before it stands. Tests that need a steady start drive with no input first.
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.3f, 1.3f}) {
                GameObject* w = world.Create(z > 0 ? "FrontWheel" : "RearWheel");
                w->transform()->SetParent(car->transform(), false);
                w->transform()->set_localPosition({x, 0.6f, z});
                auto* wheel = w->AddComponent<WheelCollider>();
                wheel->radius = 0.35f;
                wheel->suspensionDistance = 0.25f;
            }
        // Comes last because it collects the wheels by itself:
        // WheelsInTheAirHangAtFullTravelAndSpinFreely reads rearWheels before any frame has run,
        // so the wheels must already be children of the car here.
        auto* controller = car->AddComponent<CarController>();
        // The tests steer through the input field; CarInput is used only where a test turns it
        // back on.
        controller->useCarInput = false;
        return controller;
    }

    // Drives with `input` for `seconds`, returning the highest speed seen.
    float Drive(CarController* car, DriverInput input, double seconds) {
        car->input = input;
        float top = 0.0f;
        // Counts in frames of 0.02 s whatever the world uses: 3.0 s is 150 frames, which at a
        // frame time of 1/60 s covers 2.5 s. Rounding keeps a quotient just below a whole number
        // from losing a frame.
        int frames = static_cast<int>(std::lround(seconds / 0.02));
        for (int i = 0; i < frames; ++i) {
            world.Step(1);
            // Sampled after every frame, so a short peak is caught even if the car is slower at
            // the end. The input stays set when Drive returns.
            top = std::max(top, car->speed());
        }
        return top;
    }
    // An up.y of 0.95 allows a tilt of about 18 degrees.
    static bool Upright(CarController* car) { return car->transform()->up().y > 0.95f; }
};

TEST_F(Car, SettlesOnItsWheelsAndStaysPut) {
    CarController* car = MakeCar();
    Drive(car, {}, 2.0);
    EXPECT_TRUE(Upright(car));
    EXPECT_LT(car->speed(), 0.1f);
    for (auto& w : car->frontWheels) EXPECT_TRUE(w->isGrounded());
    ASSERT_EQ(car->rearWheels.size(), 2u);
    WheelHit hit;
    ASSERT_TRUE(car->rearWheels[0]->GetGroundHit(hit));
    // 1200 * 9.81 / 4 is 2943 N, and the 300 N either way leave room for uneven load and remaining
    // spring motion.
    EXPECT_NEAR(hit.force, 1200.0f * 9.81f / 4.0f, 300.0f) << "each wheel carries a quarter of the car";
    Vector3 pose;
    Quaternion rot;
    car->rearWheels[0]->GetWorldPose(pose, rot);
    // The pose is that of the wheel's centre, which stands one radius, 0.35, above the ground.
    EXPECT_NEAR(pose.y, 0.35f, 0.03f) << "the wheel stands on the ground";
}

// A car brought to a halt stands still: its body does not rock on its tyres, so a speed
// check of "below 0.1 m/s" holds on every frame, with or without the handbrake, also
// with its weight high up in the body.
TEST_F(Car, ACarStoppedOnTheFlatReadsStillOnEveryFrame) {
    world.set_frameTime(1.0 / 60.0);
    CarController* car = MakeCar();
    auto* body = car->GetComponent<Rigidbody>();
    body->set_centerOfMass({0, 0.8f, 0});  // in the middle of the body, as its box puts it
    Drive(car, {1, 0, 0}, 2.0);
    Drive(car, {0, 0, 1}, 4.0);
    // Watches 120 frames, or 2 s, with the handbrake on and then as many with it released. The
    // limit is checked on each frame because rocking could pass through zero at the last one.
    for (float handbrake : {1.0f, 0.0f}) {
        car->input = {0, 0, handbrake};
        for (int i = 0; i < 120; ++i) {
            world.Step(1);
            Vector3 v = body->velocity();
            // Only motion along the ground counts; movement on the springs is left out.
            v.y = 0.0f;
            ASSERT_LT(v.magnitude(), 0.1f) << "frame " << i << ", handbrake " << handbrake;
        }
    }
}

// The controller keeps the body it found; a body destroyed and replaced must not leave it
// reading the old one.
TEST_F(Car, ReadsTheBodyThatTookTheDestroyedOnesPlace) {
    CarController* car = MakeCar();
    world.Step(1);
    Object::DestroyImmediate(car->GetComponent<Rigidbody>());
    // No frame has run since the body went, so the controller has to notice the loss when it is
    // asked.
    EXPECT_EQ(car->speed(), 0.0f) << "no body, no speed";
    auto* fresh = car->gameObject()->AddComponent<Rigidbody>();
    // The velocity is read back without a step in between, so no force has changed it and the
    // tolerance can be tight.
    fresh->set_velocity({0, 0, 7});
    EXPECT_NEAR(car->speed(), 7.0f, 1e-3f);
    EXPECT_NEAR(car->forwardSpeed(), 7.0f, 1e-3f);
}

TEST_F(Car, WheelsInTheAirHangAtFullTravelAndSpinFreely) {
    // Five frames are 0.1 s, in which the car falls only a few centimetres from 20 m and stays far
    // from the ground.
    CarController* car = MakeCar({0, 20, 0});
    WheelCollider* wheel = car->rearWheels.at(0).get();
    wheel->motorTorque = 100.0f;
    car->set_enabled(false);  // the controller would overwrite the torque
    world.Step(5);
    EXPECT_FALSE(wheel->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(wheel->GetGroundHit(hit));
    Vector3 pos;
    Quaternion rot;
    wheel->GetWorldPose(pos, rot);
    Vector3 top = wheel->transform()->position();
    // With no ground to push it up, the wheel hangs the whole suspension travel of 0.25 below its
    // mount.
    EXPECT_NEAR(top.y - pos.y, wheel->suspensionDistance, 1e-3f);
    EXPECT_GT(wheel->rpm(), 10.0f);
}

TEST_F(Car, FullThrottleThenFullBrake) {
    CarController* car = MakeCar();
    Drive(car, {}, 0.5);
    float startZ = car->transform()->position().z;
    Drive(car, {1, 0, 0}, 3.0);
    EXPECT_GT(car->forwardSpeed(), 5.0f);
    EXPECT_GT(car->transform()->position().z - startZ, 5.0f);
    EXPECT_LT(std::fabs(car->transform()->position().x), 0.3f) << "drives straight";
    EXPECT_TRUE(Upright(car));
    EXPECT_GT(car->rearWheels[0]->rpm(), 100.0f);
    // Held on, the pedal reverses once the car stands; the car must stand within 3 s.
    car->input = {-1, 0, 0};
    int frames = 0;
    // The limit of 200 frames is 4 s, beyond the 3 s that are allowed, so a car that won't stop
    // fails the check below and does not hang the test. The loop ends at 0.3 because the held
    // pedal would soon drive the car backwards.
    while (car->forwardSpeed() > 0.3f && frames < 200) {
        world.Step(1);
        ++frames;
    }
    EXPECT_LE(frames * 0.02, 3.0);
    EXPECT_TRUE(Upright(car));
}

TEST_F(Car, SteeringLeftTurnsLeft) {
    CarController* car = MakeCar();
    Drive(car, {}, 0.5);
    Drive(car, {0.6f, -1, 0}, 3.0);
    // The car starts facing +z, so left is towards negative x. Position and heading are both
    // checked: a car that merely slid sideways would fail the second.
    EXPECT_LT(car->transform()->position().x, -1.0f);
    EXPECT_LT(car->transform()->forward().x, -0.3f);
    EXPECT_TRUE(Upright(car));
}

TEST_F(Car, DrivesFromTheCarInputAxesAndAnnouncesItsEngineSound) {
    std::vector<AudioSource*> announced;
    // The listener has to be in place before MakeCar, because the sound is announced while the car
    // is being built. It is removed right after, since it writes to a local vector.
    Connection c = CarController::audioSourceCreated().AddListener([&](AudioSource* s) { announced.push_back(s); });
    CarController* car = MakeCar();
    c.Disconnect();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], car->engineAudio());
    EXPECT_TRUE(announced[0]->loop);

    car->useCarInput = true;
    world.Advance(0.5);
    CarInput::SetAxis("Vertical", 1.0f);
    CarInput::SetAxis("Horizontal", -1.0f);
    world.Advance(2.0);
    EXPECT_GT(car->forwardSpeed(), 3.0f);
    EXPECT_LT(car->transform()->position().x, 0.0f);
    EXPECT_GT(car->engineAudio()->pitch, car->idlePitch);
}

TEST_F(Car, CannotPassAWall) {
    // The wall is 1 m thick around z = 15, so its near face is at 14.5. The nose is 2 m ahead of
    // the car's origin, which may therefore reach about 12.6.
    StaticBox("Wall", {0, 1.5f, 15}, {20, 3, 1});
    CarController* car = MakeCar();
    Drive(car, {1, 0, 0}, 6.0);
    EXPECT_LT(car->transform()->position().z + 2.0f, 14.5f + 0.1f) << "the nose stops at the wall";
}

TEST_F(Car, NeverExceedsItsTopSpeed) {
    CarController* car = MakeCar();
    car->topSpeed = 6.0f;
    float top = Drive(car, {1, 0, 0}, 6.0);
    // Uses the highest speed of any frame, so even a brief overshoot fails. The next check makes
    // sure that the car gets close to its limit and isn't just slow.
    EXPECT_LE(top, 6.0f + 0.05f);
    EXPECT_GT(car->speed(), 5.0f);
}

TEST_F(Car, WithoutControlTheCarIgnoresItsDriver) {
    CarController* car = MakeCar();
    car->canControl = false;
    Drive(car, {1, 1, 0}, 2.0);
    EXPECT_LT(car->speed(), 0.1f);
    EXPECT_LT(std::fabs(car->transform()->position().z), 0.1f);
}

TEST_F(Car, SameInputsGiveTheSameMotion) {
    auto run = [this](float x) {
        CarController* car = MakeCar({x, 0.2f, 0});
        Drive(car, {}, 0.3);
        Drive(car, {1, 0.4f, 0}, 2.0);
        Vector3 p = car->transform()->position() - Vector3(x, 0, 0);
        // Removed at once, so that the second car starts on the same spot without touching the
        // first.
        Object::DestroyImmediate(car->gameObject());
        return p;
    };
    Vector3 a = run(0.0f);
    Vector3 b = run(0.0f);
    EXPECT_EQ(a, b);
}

TEST_F(Car, TowsItsTrailerUntilDetached) {
    CarController* car = MakeCar();
    GameObject* t = world.Create("Trailer");
    t->transform()->SetParent(car->transform(), false);
    t->transform()->set_localPosition({0, 0.3f, -4.5f});
    auto* body = t->AddComponent<BoxCollider>();
    body->set_center({0, 0.6f, 0});
    body->set_size({1.8f, 0.8f, 3.0f});
    t->AddComponent<Rigidbody>()->set_mass(300.0f);
    GameObject* axle = world.Create("TrailerWheel");
    axle->transform()->SetParent(t->transform(), false);
    auto* ball = axle->AddComponent<SphereCollider>();
    ball->set_radius(0.4f);
    ball->set_center({0, 0.1f, -0.8f});
    auto* trailer = t->AddComponent<TruckTrailer>();
    // In the car's space the hitch lies at z = -4.5 + 2.0 = -2.5, half a metre behind the car's
    // tail at -2.0 and as far ahead of the trailer's box, which begins at -3.0.
    trailer->hitch = {0, 0.6f, 2.0f};
    world.Step(1);
    ASSERT_TRUE(trailer->isAttached());
    Drive(car, {1, 0, 0}, 3.0);
    float gap = Vector3::Distance(car->transform()->position(), t->transform()->position());
    EXPECT_NEAR(gap, 4.5f, 0.3f) << "the trailer follows on its hitch";
    EXPECT_GT(t->transform()->position().z, 3.0f);
    trailer->Detach();
    Drive(car, {1, 0, 0}, 2.0);
    // The trailer is still a child of the car's transform, but with a body of its own it has to
    // stay behind once the hitch is open.
    EXPECT_GT(Vector3::Distance(car->transform()->position(), t->transform()->position()), gap + 3.0f);
}

// A loose crate behind the rails of a pickup's bed rides along through a start, a turn and
// a stop, whether the rails are part of the car or a kinematic body carried on it. A body of
// their own would push the car were it to touch it, so those rails stand just clear of the bed.
TEST_F(Car, ALooseLoadRidesBehindItsRails) {
    for (bool railsOfTheirOwn : {false, true}) {
        SCOPED_TRACE(railsOfTheirOwn ? "rails with a kinematic body" : "rails as colliders of the car");
        // The two passes are 60 m apart, and each hides its car and crate at the end, so the first
        // can't disturb the second.
        CarController* car = MakeCar({railsOfTheirOwn ? 30.0f : -30.0f, 0.2f, 0});
        GameObject* rails = world.Create("Rails");
        rails->transform()->SetParent(car->transform(), false);
        // The box of the car ends at 0.8 + 0.4 = 1.2, exactly where a rail centred at 1.4 and 0.4
        // high begins. Raising the separate rails by 0.02 opens the gap.
        rails->transform()->set_localPosition({0, railsOfTheirOwn ? 0.02f : 0.0f, 0});
        struct Rail { Vector3 at, size; };
        for (Rail r : {Rail{{0, 1.4f, -1.98f}, {1.8f, 0.4f, 0.06f}}, Rail{{0, 1.4f, -1.05f}, {1.8f, 0.4f, 0.06f}},
                       Rail{{-0.88f, 1.4f, -1.5f}, {0.06f, 0.4f, 0.9f}}, Rail{{0.88f, 1.4f, -1.5f}, {0.06f, 0.4f, 0.9f}}}) {
            GameObject* rail = world.Create("Rail");
            rail->transform()->SetParent(rails->transform(), false);
            rail->transform()->set_localPosition(r.at);
            rail->AddComponent<BoxCollider>()->set_size(r.size);
        }
        if (railsOfTheirOwn) rails->AddComponent<Rigidbody>()->set_isKinematic(true);
        Drive(car, {}, 0.5);
        GameObject* crateObject = world.Create("Crate");
        // Placed only after the car has settled, and in the car's space. The lower side of the
        // crate is at 1.4 - 0.175 = 1.225, so it drops 2.5 cm onto the bed.
        crateObject->transform()->set_position(car->transform()->TransformPoint({0, 1.4f, -1.5f}));
        crateObject->AddComponent<BoxCollider>()->set_size({0.35f, 0.35f, 0.35f});
        auto* crate = crateObject->AddComponent<Rigidbody>();
        crate->set_mass(5.0f);
        Vector3 start = car->transform()->position();
        Drive(car, {}, 0.5);
        Drive(car, {1, 0, 0}, 2.5);
        Drive(car, {0.6f, 0.7f, 0}, 2.0);
        car->input = {-1, 0, 0};
        for (int frames = 0; car->forwardSpeed() > 0.3f && frames < 200; ++frames) world.Step(1);
        Drive(car, {0, 0, 1}, 1.0);
        EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 10.0f) << "the car drives at a normal pace";
        EXPECT_LT(car->speed(), 0.3f);
        // Seen from the car, the limits below are simply the positions of the four rails, wherever
        // the drive has ended.
        Vector3 onBed = car->transform()->InverseTransformPoint(crate->transform()->position());
        EXPECT_GT(onBed.y, 1.2f) << "on the bed";
        EXPECT_LT(std::fabs(onBed.x), 0.88f);
        EXPECT_GT(onBed.z, -1.98f);
        EXPECT_LT(onBed.z, -1.05f);
        car->gameObject()->SetActive(false);
        crate->gameObject()->SetActive(false);
    }
}

// A car leaves the simulation whole: its wheels go quietly with their body and come back
// with it, whichever way the car leaves (hidden, its body removed, or destroyed).
TEST_F(Car, LeavingAndReturningKeepsItsWheelsWithoutComplaint) {
    CarController* car = MakeCar();
    GameObject* go = car->gameObject();
    Drive(car, {}, 1.0);
    // Taken while the car is complete, so the later counts are lower by its five colliders.
    int colliders = PhysicsWorld::Get().colliderCount();

    go->SetActive(false);
    world.Step(1);
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), colliders - 5) << "body box and four wheels left";
    go->SetActive(true);
    Drive(car, {}, 0.5);
    ASSERT_EQ(car->rearWheels.size(), 2u);
    EXPECT_TRUE(car->rearWheels[0]->isGrounded()) << "the wheels came back on their body";

    Object::DestroyImmediate(go->GetComponent<Rigidbody>());
    // Checked without a step: the wheels leave at the moment their body is destroyed, and further
    // down they return as soon as a new one is added.
    for (auto& w : car->frontWheels) EXPECT_FALSE(w->inWorld()) << "no body, no wheel";
    auto* rb = go->AddComponent<Rigidbody>();
    rb->set_mass(1200.0f);
    for (auto& w : car->frontWheels) EXPECT_TRUE(w->inWorld()) << "a new body takes its wheels back";

    Object::Destroy(go);
    world.Step(1);
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), colliders - 5);
    // The front() in the message is evaluated only when the check fails, and then the list has an
    // entry.
    EXPECT_TRUE(world.log().Messages(LogType::Error).empty()) << world.log().Messages(LogType::Error).front();
}

TEST(SkidMarkStrip, PointsContinueIntoQuadsAndOldMarksGiveWay) {
    testing::World world;
    auto* marks = world.Create("Marks")->AddComponent<SkidMarks>();
    marks->maxMarks = 3;
    // The last argument is the point to continue from, and -1 starts a new strip. The returned
    // index is passed to the next call.
    int a = marks->AddSkidMark({0, 0, 0}, {0, 1, 0}, 1.0f, -1);
    EXPECT_TRUE(marks->triangles().empty()) << "one point is no strip yet";
    int b = marks->AddSkidMark({0, 0, 1}, {0, 1, 0}, 0.5f, a);
    ASSERT_EQ(marks->vertices().size(), 4u);
    // Vertices 2 and 3 are the two edges of the second point, so they lie one mark width apart.
    EXPECT_NEAR(Vector3::Distance(marks->vertices()[2], marks->vertices()[3]), marks->markWidth, 1e-4f);
    EXPECT_NEAR(marks->vertices()[2].y, marks->groundOffset, 1e-5f);
    int c = marks->AddSkidMark({0, 0, 2}, {0, 1, 0}, 0.5f, b);
    int d = marks->AddSkidMark({0, 0, 3}, {0, 1, 0}, 0.5f, c);
    // With room for three points, the fourth takes the slot of the first. The piece from a to b
    // has to go with it, or it would stretch to the new position.
    EXPECT_EQ(d, a) << "the ring reuses the oldest point";
    EXPECT_EQ(marks->markCount(), 3);
    EXPECT_EQ(marks->triangles().size(), 2u * 6u) << "b-c and c-d remain; a-b went with a";
    // A position that is not a number is refused with -1 and one logged error.
    EXPECT_EQ(marks->AddSkidMark({NAN, 0, 0}, {0, 1, 0}, 1.0f, d), -1);
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
