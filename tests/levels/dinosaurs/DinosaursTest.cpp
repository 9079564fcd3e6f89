/*
 * Drives the dinosaur level's pieces one at a time in a code-built scene: spawning, steering, the
 * bait, the walk into the cage, the finish gate and the surrounding scenery. Many tests call
 * trigger handlers and updates directly, so that a result belongs to that one call, and step the
 * world only where frames or time matter. The pieces meet in the rule, which holds the current
 * dinosaur and the truck, and in the dinosaur's eaten flag, which stops the steering and lets the
 * cage shut. Random choices come from a queue of prepared draws, which must be listed in the order
 * the code makes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

#include "levels/dinosaurs/AnimalAiIdle.h"
#include "levels/dinosaurs/AnimalTrigger.h"
#include "levels/dinosaurs/DinosaurAI.h"
#include "levels/dinosaurs/DinosaurAnimation.h"
#include "levels/dinosaurs/DinosaurLoader.h"
#include "levels/dinosaurs/DinosaurMeatTrigger.h"
#include "levels/dinosaurs/DinosaurTrigger.h"
#include "levels/dinosaurs/DinosaursContral.h"
#include "levels/dinosaurs/EatEventComplete.h"
#include "levels/dinosaurs/LightTrigger.h"
#include "levels/dinosaurs/QuetzalcoatlusBehavior.h"
#include "levels/dinosaurs/RandomFlyPos.h"
#include "levels/dinosaurs/RotateMeat.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/parking/DinosaurCarParkNode.h"
#include "levels/props/TreeControl.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/PersistentAudioSettings.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "tests/levels/RuleScene.h"

namespace game::levels_test {
namespace {

// Draws from a queue: each entry lands on index `k` of a range of `n` values.
struct Draws {
    // A word is placed in the middle of slice k when the 32-bit range is cut into n equal slices,
    // which keeps it clear of rounding at the edges. For {1, 2} that is 1.5 / 2 of 4294967296, or
    // 3221225472, the second of two values.
    explicit Draws(std::initializer_list<std::pair<int, int>> picks) {
        for (auto [k, n] : picks) words.push_back(static_cast<uint32_t>((k + 0.5) * 4294967296.0 / n));
        // The source holds a pointer to this object, so it must stay in place while draws are
        // made. The destructor puts the normal source back, which is why tests wrap it in a small
        // scope.
        engine::Random::SetSource([this] {
            // An empty queue gives zero, which lands on the first value of a range. Extra draws
            // therefore do not fail, they just pick index 0.
            if (words.empty()) return uint32_t{0};
            uint32_t w = words.front();
            words.pop_front();
            return w;
        });
    }
    ~Draws() { engine::Random::ResetSource(); }
    std::deque<uint32_t> words;
};

// A rule, a transport truck with its cage parts and the HUD's four control panels.
struct ParkScene : RuleScene {
    // The base has already built the rule, still inactive, so the truck can be attached before
    // Begin wakes it. Gravity is off because most scenes have no ground to hold the truck.
    ParkScene() {
        truckObject = world.Create("Truck");
        truckObject->AddComponent<engine::Rigidbody>()->set_useGravity(false);
        rule->userCar = truckObject->AddComponent<engine::CarController>();
        truck = truckObject->AddComponent<DinosaurCarContral>();
        truck->ladder = Child(truckObject->transform(), "Ladder", false);
        truck->food = Child(truckObject->transform(), "Food", false);
        truck->playerFood = Child(truckObject->transform(), "PlayerFood", false);
        // The food spot and the cage share x = 10, with the cage further along z. A dinosaur
        // placed behind the food and facing the cage therefore looks straight along +z.
        truck->playerFood->transform()->set_position(engine::Vector3(10, 0, -5));
        cage = Child(truckObject->transform(), "DinosaurPosition")->transform();
        cage->set_position(engine::Vector3(10, 1.2f, 3));
        cage->set_rotation(engine::Quaternion::Euler(0, 0, 0));
        truck->DinosaurPosition = cage;
        // The index matters: panel 3 is the dinosaur's and panel 0 is one that spawning hides.
        for (int i = 0; i < 4; ++i) hud->ctrls.push_back(Child(world.Create("Controls")->transform(), "Ctrl" + std::to_string(i)));
    }

    // A steered dinosaur: its solid body on layer 20, its walk into the cage disabled.
    engine::GameObject* Dinosaur(engine::Vector3 at = {0, 1, 0}) {
        // Each call replaces body, steering and walk as well as the rule's dinosaur, so these
        // refer to the latest dinosaur only. The walk starts disabled, because enabling it is what
        // sends the dinosaur to the cage.
        engine::GameObject* dino = world.Create("Dino");
        dino->set_layer(20);
        dino->transform()->set_position(at);
        body = dino->AddComponent<engine::CharacterController>();
        steering = dino->AddComponent<DinosaursContral>();
        steering->cc = body;
        walk = dino->AddComponent<DinosaurAI>();
        walk->cc = body;
        walk->set_enabled(false);
        rule->dinosaur = dino;
        return dino;
    }

    engine::GameObject* truckObject = nullptr;
    DinosaurCarContral* truck = nullptr;
    engine::Transform* cage = nullptr;
    engine::CharacterController* body = nullptr;
    DinosaursContral* steering = nullptr;
    DinosaurAI* walk = nullptr;
};

// The box is 1 high and centred at -0.5, so its top surface lies at y = 0.
void Ground(engine::testing::World& world) {
    auto* ground = world.Create("Ground");
    ground->transform()->set_position(engine::Vector3(0, -0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(400, 1, 400));
}

TEST(DinosaurSteering, SpeedBandsAndMirroredTurning) {
    // Forward speed goes up in steps, with 0.2 still too little to move, while even a slight
    // reverse gives the full -20. Turning is 35 degrees a second times the horizontal input, so
    // 0.5 gives 17.5, and it changes sign in reverse. A horizontal input of 0.1 is too small to
    // turn.
    struct Case {
        float vertical, horizontal;
        float speed;  // ground speed along its forward, units per second
        float turn;   // degrees per second about up
    } cases[] = {
        {0.0f, 0.0f, 0, 0},      {0.2f, 0.0f, 0, 0},    {0.3f, 0.0f, 20, 0},   {0.6f, 0.0f, 30, 0},
        {1.0f, 0.0f, 45, 0},     {-0.1f, 0.0f, -20, 0}, {0.3f, 0.1f, 20, 0},   {0.3f, 0.5f, 20, 17.5f},
        {-0.1f, 0.5f, -20, -17.5f}, {0.0f, -1.0f, 0, -35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vertical " << c.vertical << ", horizontal " << c.horizontal);
        // Every case gets its own scene, so position and heading start from the same values.
        ParkScene scene;
        Ground(scene.world);
        engine::GameObject* dino = scene.Dinosaur({0, 1.05f, 0});
        scene.world.Step(30);  // settles on the ground
        EXPECT_FLOAT_EQ(scene.steering->BandSpeed(c.vertical), c.speed);
        const engine::Vector3 before = dino->transform()->position();
        const float dt = static_cast<float>(scene.world.frameTime());  // the controller moves by the frame's time
        scene.steering->Steer(c.vertical, c.horizontal, dt);
        // Angles are read back from 0 to 360, so a left turn has to be wrapped: -35 degrees a
        // second over a sixtieth of a second is about -0.58, read as 359.42.
        EXPECT_NEAR(dino->transform()->eulerAngles().y, std::fmod(c.turn * dt + 360.0f, 360.0f), 1e-3f);
        const engine::Vector3 moved = dino->transform()->position() - before;
        // Only x and z are measured, so any settling in height does not count as ground speed. At
        // 45 units a second one frame covers 0.75.
        EXPECT_NEAR(std::hypot(moved.x, moved.z), std::abs(c.speed) * dt, 0.05f);
        if (c.speed != 0) EXPECT_EQ(moved.z * c.speed > 0 || std::abs(moved.x) > std::abs(moved.z), true);
        EXPECT_EQ(scene.steering->dire, c.vertical < 0 ? -1 : 1);
    }
}

TEST(DinosaurSteering, AnEatenDinosaurIsNoLongerSteeredAndTimeBoxCounts) {
    ParkScene scene;
    engine::GameObject* dino = scene.Dinosaur();
    // The flag makes Steer return without moving, turning or storing the input, hence the
    // VerticalValue of 0 below.
    scene.steering->eatFoodState = true;
    scene.steering->Steer(1.0f, 1.0f, 0.1f);
    EXPECT_EQ(dino->transform()->position(), engine::Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(dino->transform()->eulerAngles().y, 0.0f);
    EXPECT_EQ(scene.steering->VerticalValue, 0.0f);

    // With a non-zero vertical value each timeBox call adds one, so two calls give 2. After
    // setZero the next call leaves the count at 0.
    scene.steering->VerticalValue = 0.5f;
    scene.steering->timeBox();
    scene.steering->timeBox();
    EXPECT_EQ(scene.steering->time, 2.0f);
    scene.steering->setZero();
    scene.steering->timeBox();
    EXPECT_EQ(scene.steering->time, 0.0f);
}

TEST(DinosaurSpawn, DrawsADinosaurHandsOverHudAndCameraAndCompletes) {
    // The draw is always out of seven, however many templates there are. In the last row 5 is
    // drawn with only two templates, so the last one, index 1, is spawned and a warning is logged.
    struct Case {
        int templates, drawn, spawned;
        bool warned;
    } cases[] = {{7, 4, 4, false}, {7, 6, 6, false}, {2, 5, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templates << " templates, drawn " << c.drawn);
        ParkScene scene;
        scene.Begin();
        engine::GameObject* holder = scene.world.Create("Loader");
        auto* loader = holder->AddComponent<DinosaurLoader>();
        for (int i = 0; i < c.templates; ++i)
            loader->dinosaurs.emplace_back(
                engine::Resources::Load<engine::ObjectTemplate>("Dinosaur/Dinosaur" + std::to_string(i)));
        engine::Transform* spawn = scene.world.Create("Spawn")->transform();
        // The spawn point is at height 2 and the dinosaur is expected at 1.5, half a unit lower,
        // with the point's heading kept.
        spawn->set_position(engine::Vector3(5, 2, 7));
        spawn->set_rotation(engine::Quaternion::Euler(0, 90, 0));
        loader->position = spawn;
        // Building and starting the scene may log warnings of its own, so only the difference is
        // compared.
        const size_t warningsBefore = scene.world.log().Count(engine::LogType::Warning);
        // Queued after Begin, so that no draw made while the scene starts can use it up.
        Draws draws{{c.drawn, 7}};
        loader->MissionStart();

        EXPECT_EQ(loader->dinoNum, c.drawn);
        ASSERT_TRUE(loader->dinosaur);
        // rfind with position 0 tests for a prefix, which allows the copy's name to have something
        // after the template's.
        EXPECT_EQ(loader->dinosaur->name().rfind("Dinosaur" + std::to_string(c.spawned), 0), 0u);
        EXPECT_EQ(loader->dinosaur->transform()->position(), engine::Vector3(5, 1.5f, 7));
        EXPECT_NEAR(loader->dinosaur->transform()->eulerAngles().y, 90.0f, 1e-3f);
        EXPECT_TRUE(scene.rule->isDinosaurState);
        EXPECT_FALSE(scene.hud->ctrls[0]->activeSelf());
        EXPECT_TRUE(scene.hud->ctrls[3]->activeSelf());
        EXPECT_EQ(scene.rule->dinosaur.get(), loader->dinosaur.get());
        EXPECT_EQ(scene.follow->target.get(), loader->dinosaur->transform());
        EXPECT_EQ(scene.follow->cameraName, "Dinosaur");
        EXPECT_FALSE(loader->isActive) << "completes at once";
        EXPECT_EQ(scene.world.log().Count(engine::LogType::Warning) - warningsBefore, c.warned ? 1u : 0u);
    }
}

TEST(DinosaurBait, OnlyTheSteeredDinosaursBodyEatsAndOnlyOnce) {
    // The layer and the solid body are both required, so each refused row breaks just one of the
    // two conditions.
    struct Case {
        const char* what;
        int layer;
        bool trigger, eats;
    } cases[] = {{"its body", 20, false, true}, {"a trigger on its layer", 20, true, false}, {"another layer", 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkScene scene;
        scene.Begin();
        engine::GameObject* dino = scene.Dinosaur();
        // Overrides the layer 20 that the helper has set.
        dino->set_layer(c.layer);
        scene.body->set_isTrigger(c.trigger);
        // The bait needs a parent of its own, because eating removes the parent and not just the
        // bait.
        engine::GameObject* baitParent = scene.world.Create("Meat");
        engine::GameObject* bait = scene.Child(baitParent->transform(), "Bait");
        auto* meat = bait->AddComponent<DinosaurMeatTrigger>();
        scene.hud->ctrls[3]->SetActive(true);  // steering, the dinosaur panel is up
        meat->OnTriggerEnter(scene.body);
        // Gives the removal a frame to take effect before the parent is looked up by name.
        scene.world.Step();

        EXPECT_EQ(scene.steering->eatFoodState, c.eats);
        EXPECT_EQ(scene.walk->enabled(), c.eats);
        EXPECT_EQ(scene.hud->ctrls[3]->activeSelf(), !c.eats);
        EXPECT_EQ(static_cast<bool>(engine::GameObject::Find("Meat")), !c.eats) << "the bait's parent goes";
        if (!c.eats) continue;
        // The dinosaur is moved to 2 units behind the food spot: x stays 10 and z is -5 - 2 = -7.
        const engine::Vector3 at = dino->transform()->position();
        EXPECT_NEAR(at.x, 10, 1e-4f);
        EXPECT_NEAR(at.z, -7, 1e-4f);
        EXPECT_NEAR(dino->transform()->forward().z, 1, 1e-4f) << "it faces the cage";

        // A second visit (another bait on its way) changes nothing.
        dino->transform()->set_position(engine::Vector3(50, 1, 50));
        // The panel is shown again by hand, so that a second hiding would be noticed.
        scene.hud->ctrls[3]->SetActive(true);
        scene.Child(scene.world.Create("Meat2")->transform(), "Bait")->AddComponent<DinosaurMeatTrigger>()->OnTriggerEnter(scene.body);
        scene.world.Step();
        EXPECT_EQ(dino->transform()->position(), engine::Vector3(50, 1, 50));
        EXPECT_TRUE(scene.hud->ctrls[3]->activeSelf());
        EXPECT_TRUE(engine::GameObject::Find("Meat2"));
    }
}

TEST(DinosaurCage, ShutsOnAnEatenDinosaurAndTheNodeLoadsItOnce) {
    ParkScene scene;
    scene.Begin();
    engine::GameObject* dino = scene.Dinosaur({10, 1, -7});
    // The ladder was created hidden. It has to be up before the cage is tried, or its shutting
    // would prove nothing.
    scene.truck->initCar(true);
    auto* node = scene.world.Create("EatEventComplete")->AddComponent<EatEventComplete>();
    scene.world.Step();
    auto* light = scene.Child(scene.truckObject->transform(), "CageLight")->AddComponent<LightTrigger>();
    light->dcc = scene.truck;

    // Not yet eaten: the cage ignores it. Eaten, but before the node starts: nothing loads.
    light->OnTriggerEnter(scene.body);
    EXPECT_TRUE(scene.truck->ladder->activeSelf());
    // Sets by hand the two things that eating the bait changes, the flag and the walk.
    scene.steering->eatFoodState = true;
    scene.walk->set_enabled(true);
    // Posting the notification directly leaves out the cage trigger, so only the node's own
    // readiness is tested here.
    engine::NotificationCenter::Default().PostNotification(light, "eatFoodComplete");
    EXPECT_EQ(dino->transform()->parent(), nullptr);

    // On starting, the node takes the dinosaur from the rule. Notifications sent before this are
    // lost to it.
    node->MissionStart();
    EXPECT_EQ(node->dinosaur.get(), dino);
    // One call runs the whole chain with no frame between: the cage shuts, the walk stops, and the
    // node places the dinosaur at the cage's origin, disables its body and completes.
    light->OnTriggerEnter(scene.body);
    EXPECT_FALSE(scene.truck->ladder->activeSelf());
    EXPECT_FALSE(scene.truck->food->activeSelf());
    EXPECT_FALSE(scene.walk->enabled());
    EXPECT_EQ(dino->transform()->parent(), scene.cage);
    EXPECT_EQ(dino->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(scene.body->enabled());
    EXPECT_FALSE(node->isActive);

    // A repeat neither re-parents nor completes again.
    dino->transform()->SetParent(nullptr);
    // The parent and the body are put back by hand, so that a second loading would change them
    // visibly.
    scene.body->set_enabled(true);
    engine::NotificationCenter::Default().PostNotification(light, "eatFoodComplete");
    EXPECT_EQ(dino->transform()->parent(), nullptr);
    EXPECT_TRUE(scene.body->enabled());
}

TEST(DinosaurFinish, TheGateFinishesTheLevelOnce) {
    ParkScene scene;
    scene.Begin();
    engine::Transform* holder = scene.world.Create("Nodes")->transform();
    auto* gate = scene.Child(holder, "Gate")->AddComponent<DinosaurCarParkNode>();
    // Completing the gate starts the next sibling, and a started node shows it by the suffix on
    // its name. This second node is there only to make that visible.
    auto* after = scene.Child(holder, "After")->AddComponent<MissionNode>();
    after->nodeName = "After";
    gate->completeLevel();
    EXPECT_EQ(after->name(), "After--Running...");
    // The suffix is removed, so that it would reappear if the gate completed twice.
    after->gameObject()->set_name("After");
    gate->completeLevel();  // the dinosaur riding on the truck enters the gate too
    EXPECT_EQ(after->name(), "After");
}

TEST(DinosaurAIWalk, StartsAfterADelayAimsFromAfarAndKeepsItsHeadingClose) {
    ParkScene scene;
    Ground(scene.world);
    scene.Begin();
    engine::GameObject* dino = scene.Dinosaur({0, 1.05f, -10});
    // The cage is 6 units across and 8 ahead, 10 in a straight line, which is well outside the
    // range where aiming stops.
    scene.cage->set_position(engine::Vector3(6, 1.2f, -2));
    scene.world.Step(20);
    scene.walk->set_enabled(true);
    // The goal is chosen as soon as the walk is enabled, before any frame has run.
    EXPECT_EQ(scene.walk->dinosaurPos.get(), scene.cage);
    scene.world.Step(20);  // a third of a second
    EXPECT_FALSE(scene.walk->isStart);
    EXPECT_NEAR(dino->transform()->position().z, -10, 0.01f);
    // The second look comes 50 frames after enabling, about 0.83 s. The start delay therefore ends
    // somewhere between 0.33 s and that.
    scene.world.Step(30);
    EXPECT_TRUE(scene.walk->isStart);
    scene.world.Step(30);
    engine::Vector3 to = scene.cage->position() - dino->transform()->position();
    // Height is dropped because the dinosaur turns only about up. A dot product above 0.99 means
    // it is within about 8 degrees of the cage's direction.
    to.y = 0;
    EXPECT_GT(engine::Vector3::Dot(dino->transform()->forward(), to.normalized()), 0.99f) << "aims at the cage";
    EXPECT_NEAR(dino->transform()->forward().y, 0, 1e-4f) << "and stays upright";
    // Within 4 units it walks on straight.
    dino->transform()->set_position(engine::Vector3(6, 1.05f, -5));
    // The new place is 3 units from the cage, inside the limit of 4. The heading must then be
    // exactly unchanged, with no small correction on the way in.
    const engine::Vector3 heading = dino->transform()->forward();
    scene.world.Step(5);
    EXPECT_EQ(dino->transform()->forward(), heading);
}

TEST(DinosaurTrees, KnocksTreesOnItsLayerOnceAndQuietlyWhenMuted) {
    // Falling and being struck are separate results: in a muted game the tree still falls, but it
    // gets neither the struck flag nor a sound object.
    struct Case {
        const char* what;
        int layer;
        bool muted, falls, struck;
    } cases[] = {
        {"a tree on the layer", 22, false, true, true},
        {"a tree on another layer", 23, false, false, false},
        {"a muted game", 22, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkScene scene;
        if (c.muted) engine::PersistentAudioSettings::SetMixerVolume(0.0f);
        auto* knocker = scene.world.Create("Head")->AddComponent<DinosaurTrigger>();
        // The trigger layer is a bit mask and not a layer number, so 1 << 22 accepts layer 22 and
        // refuses 23.
        knocker->triggerLayer = 1 << 22;
        engine::GameObject* tree = scene.world.Create("Tree");
        tree->set_layer(c.layer);
        auto* trunk = tree->AddComponent<engine::BoxCollider>();
        // The tree starts kinematic, so a change to non-kinematic shows that it was let go to
        // fall.
        auto* treeBody = tree->AddComponent<engine::Rigidbody>();
        treeBody->set_isKinematic(true);
        auto* control = tree->AddComponent<TreeControl>();
        knocker->OnTriggerEnter(trunk);
        EXPECT_EQ(tree->layer(), c.falls ? TreeControl::kFallenLayer : c.layer);
        EXPECT_EQ(treeBody->isKinematic(), !c.falls);
        EXPECT_EQ(control->istruck, c.struck);
        EXPECT_EQ(tree->transform()->childCount(), c.struck ? 1 : 0) << "the falling sound";
        if (c.struck) {
            EXPECT_EQ(tree->transform()->GetChild(0)->localPosition(), engine::Vector3::zero());
            // The fall moved the tree to another layer. Putting it back on 22 makes the mask
            // accept it again, so that only the struck flag can stop a second fall.
            tree->set_layer(22);
            knocker->OnTriggerEnter(trunk);
            EXPECT_EQ(tree->transform()->childCount(), 1) << "a struck tree falls once";
        }
    }
}

TEST(Quetzalcoatlus, GlidesToItsGoalAndPicksANewOneOnlyWithinATenth) {
    RuleScene scene;
    auto* points = scene.world.Create("FlyPoints")->AddComponent<RandomFlyPos>();
    for (float x : {0.0f, 30.0f}) {
        engine::Transform* p = scene.world.Create("Point")->transform();
        p->set_position(engine::Vector3(x, 20, 0));
        points->pos.emplace_back(p);
    }
    engine::GameObject* bird = scene.world.Create("Quetzalcoatlus");
    bird->transform()->set_position(engine::Vector3(0, 20, 0));
    auto* cry = bird->AddComponent<engine::AudioSource>();
    // Playing on start is off, so a cry that is heard must come from the bird's own draw.
    cry->playOnAwake = false;
    cry->clip = std::make_shared<engine::AudioClip>("Cry", 1.0f, 1, 22050);
    auto* flyer = bird->AddComponent<QuetzalcoatlusBehavior>();
    {
        // Index 1 of two picks the far point at x = 30. The scope ends right after the first
        // frame, so later frames draw from the normal source.
        Draws draws{{1, 2}};
        scene.world.Step();
    }
    EXPECT_EQ(flyer->pos, engine::Vector3(30, 20, 0));
    scene.world.Step(60);  // a second of a 3 s glide
    // The bounds are wide on purpose: they ask only that the bird is on its way and has not
    // arrived.
    EXPECT_GT(bird->transform()->position().x, 5);
    EXPECT_LT(bird->transform()->position().x, 29);
    EXPECT_EQ(flyer->pos, engine::Vector3(30, 20, 0));

    // The draw is an index, so 4 stands for the value 5 and cries. In the first row that draw is
    // queued as well, yet a gap of 0.2 gives neither a cry nor a new goal.
    struct Case {
        float gap;
        int cryDraw;  // of 1..9; 5 cries
        bool newGoal, cries;
    } cases[] = {{0.2f, 4, false, false}, {0.05f, 3, true, false}, {0.05f, 4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", cry draw " << c.cryDraw + 1);
        cry->Stop();
        // Goal and position are set by hand to make the exact gap, and Update is called directly
        // so that it is judged on that gap.
        flyer->pos = engine::Vector3(30, 20, 0);
        bird->transform()->set_position(engine::Vector3(30 - c.gap, 20, 0));
        // The cry is drawn before the goal. Swapping the two entries would give each draw a word
        // meant for the other range.
        Draws draws{{c.cryDraw, 9}, {0, 2}};
        flyer->Update();
        EXPECT_EQ(flyer->pos, c.newGoal ? engine::Vector3(0, 20, 0) : engine::Vector3(30, 20, 0));
        EXPECT_EQ(cry->isPlaying(), c.cries);
    }
}

TEST(ParkScenery, IdlesCrossFadeOnlyToAnotherStateAndAnimalsCallOneIn29) {
    RuleScene scene;
    engine::GameObject* dino = scene.world.Create("ParkDino");
    auto* animator = dino->AddComponent<engine::Animator>();
    // The draw's index follows the order of these four states: 0 is idle_01, the default, and 3 is
    // idle_eat.
    animator->set_runtimeAnimatorController(engine::AnimatorController::FromJson("Idles", R"({"parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "idle_01", "states": [
          {"name": "idle_01", "length": 2, "loop": true}, {"name": "idle_02", "length": 2, "loop": true},
          {"name": "idle_03", "length": 2, "loop": true}, {"name": "idle_eat", "length": 2, "loop": true}],
        "transitions": []}]})"));
    auto* idle = dino->AddComponent<DinosaurAnimation>();
    idle->animator = animator;
    scene.world.Step();
    {
        // Draws the state that is already playing, so no next state may be set.
        Draws same{{0, 4}};
        idle->ChangeIdle();
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty()) << "no fade to the state it is in";
    }
    {
        Draws other{{3, 4}};
        idle->ChangeIdle();
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("idle_eat"));
    }

    engine::GameObject* cow = scene.world.Create("Cow");
    auto* anim = cow->AddComponent<engine::Animation>();
    auto* moo = cow->AddComponent<engine::AudioSource>();
    // Looping is turned on here so that the component's switching it off can be seen.
    moo->loop = true;
    moo->clip = std::make_shared<engine::AudioClip>("Moo", 1.0f, 1, 22050);
    auto* farm = cow->AddComponent<AnimalAiIdle>();
    farm->aniObj = anim;
    farm->audio = moo;
    farm->clips = {std::make_shared<engine::AnimationClip>("Graze", 1.0f), std::make_shared<engine::AnimationClip>("Look", 1.0f)};
    {
        // The clip is drawn first and the call second. Index 1 of two is Look, and index 0 of 29
        // is the value 1.
        Draws draws{{1, 2}, {0, 29}};
        scene.world.Step();
    }
    EXPECT_FALSE(moo->loop);
    EXPECT_FALSE(moo->playOnAwake);
    EXPECT_EQ(anim->wrapMode, engine::WrapMode::Once);
    EXPECT_TRUE(anim->IsPlaying("Look"));
    EXPECT_FALSE(moo->isPlaying()) << "a draw of 1 stays quiet";
    // Stops the running clip, so that the next Update has to choose a new one.
    anim->Stop();
    {
        Draws draws{{0, 2}, {1, 29}};
        farm->Update();
    }
    EXPECT_TRUE(anim->IsPlaying("Graze"));
    EXPECT_TRUE(moo->isPlaying()) << "a draw of 2 calls";
}

TEST(ParkScenery, TheBaitTurnsAboutUpAndTheFenceIsSeen) {
    RuleScene scene;
    engine::GameObject* meat = scene.world.Create("Meat");
    // The starting tilt of 20 and 10 degrees is there to be removed: the bait ends upright and
    // only its heading carries on. At 60 degrees a second, one frame of a sixtieth takes 30 to 31.
    meat->transform()->set_rotation(engine::Quaternion::Euler(20, 30, 10));
    auto* turn = meat->AddComponent<RotateMeat>();
    scene.world.Step();
    const float dt = static_cast<float>(scene.world.frameTime());
    EXPECT_NEAR(meat->transform()->eulerAngles().y, 30 + 60 * dt, 1e-3f);
    EXPECT_NEAR(meat->transform()->eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(meat->transform()->eulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(turn->totalRotation, 60 * dt, 1e-4f);

    auto* animal = scene.world.Create("Sheep")->AddComponent<AnimalTrigger>();
    engine::GameObject* fence = scene.world.Create("Fence");
    auto* rail = fence->AddComponent<engine::BoxCollider>();
    auto* stone = scene.world.Create("Stone")->AddComponent<engine::BoxCollider>();
    // The stone has no tag, and only an object tagged "weilan" counts as the fence. The fence gets
    // its tag just before its own rail is tried.
    animal->OnTriggerEnter(stone);
    EXPECT_FALSE(animal->isTrigger);
    fence->set_tag("weilan");
    animal->OnTriggerEnter(rail);
    EXPECT_TRUE(animal->isTrigger);
    // Leaving the stone must not clear the flag. Only leaving the tagged fence does.
    animal->OnTriggerExit(stone);
    EXPECT_TRUE(animal->isTrigger);
    animal->OnTriggerExit(rail);
    EXPECT_FALSE(animal->isTrigger);
}

}  // namespace
}  // namespace game::levels_test
