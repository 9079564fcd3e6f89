/*
 * Runs animators and legacy clips on hand-picked time steps, so each blend, exit and callback
 * falls at a known moment. Controllers are parsed from inline JSON and, once accepted, assigned to
 * an Animator in a testing world; parameters and Step calls then drive the states, and the results
 * are read back from state info, from a journal or from the world's log. Malformed controllers are
 * expected to be refused with a logged place, while unknown names at play time only warn. The
 * content test takes the longer path, from files through templates to instantiated copies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/testing/World.h"
#include "tests/platform/runtime/ContentFixture.h"

namespace engine {
namespace {

// A transition's duration is a fraction of the state it leaves: 0.25 out of Idle, 2 s long, makes
// a 0.5 s blend, and 0 switches within one step. "Walk" names both a trigger and a state. No
// transition leads into Wave, so tests reach it through Play.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "Walk", "type": "Trigger"},
                 {"name": "iswalk", "type": "Bool"}],
  "layers": [{"name": "Base", "ikPass": true, "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 2}, {"name": "Walk", "length": 1},
               {"name": "Wave", "length": 1, "loop": false}],
    "transitions": [
      {"from": "Idle", "to": "Walk", "duration": 0.25, "conditions": [{"parameter": "Walk", "mode": "If"}]},
      {"from": "Walk", "to": "Idle", "duration": 0, "conditions": [{"parameter": "iswalk", "mode": "IfNot"}]},
      {"from": "Wave", "to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 1}]}]
})";

// The world creates the object that carries the animator, so the raw pointer is only borrowed and
// the fixture never deletes it. A controller that fails to parse stops SetUp, and the test body is
// then skipped.
class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        controller = AnimatorController::FromJson("walker", kWalker);
        ASSERT_TRUE(controller);
        animator = world.Create("man")->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
    }
    testing::World world;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(Animators, ATriggerIsConsumedByTheTransitionItFires) {
    // Walk returns to Idle while iswalk is false, so the flag is raised before the trigger.
    // Otherwise the later checks for Walk could meet an animator that has already gone back.
    animator->SetBool("iswalk", true);
    animator->SetTrigger("Walk");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    animator->Step(0.6f);  // a quarter of Idle's 2 s has passed: the blend is over
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));  // the trigger did not stay set
    animator->SetBool("iswalk", false);
    // The return transition has duration 0, so the one step that sees the lowered flag already
    // ends in Idle, with no blend to wait for.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(Animators, CrossFadeToThePlayingStateKeepsItAndPlayStartsAtAGivenTime) {
    animator->Step(0.5f);
    // Fading to the state already playing starts no transition and leaves its clock alone: 0.5 s
    // into Idle's 2 s still reads 0.25, where a restart would read 0.
    animator->CrossFade("Idle", 0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // The last argument is a normalized time, and it can be read back at once, without a step in
    // between.
    animator->Play("Wave", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Step(0.6f);  // Wave ends and leaves by its exit time
    // Wave is 1 s long and began at 0.5, so the step before took it to 1.1, past its exit time of
    // 1. The check waits for one more short step, so it holds whether the switch comes with the
    // crossing or just after it.
    animator->Step(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->Play("Fly");
    EXPECT_TRUE(world.log().Contains("no state \"Fly\"", LogType::Warning));
}

TEST_F(Animators, DampedFloatsApproachTheirTargetAndIKCallbacksRun) {
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        // Each call moves the value only part of the way, so it has to be repeated every frame.
        // Thirty calls of 1/60 s cover 0.5 s, five times the 0.1 s damping time, which must bring
        // it above 0.9 without passing 1.
        animator->SetFloat("speed", 1.0f, 0.1f, 1.0f / 60.0f);
        float now = animator->GetFloat("speed");
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_GT(last, 0.9f);
    EXPECT_LE(last, 1.0f);

    struct Hands : Behaviour {
        int calls = 0;
        void OnAnimatorIK(int) override {
            ++calls;
            auto* a = GetComponent<Animator>();
            a->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
            // A weight of 2 is out of range on purpose: it has to read back as 1.
            a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 2.0f);
        }
    };
    auto* hands = animator->gameObject()->AddComponent<Hands>();
    // The world is advanced by a number of frames, not by seconds as the animator is. Two frames
    // over the single layer give two callbacks.
    world.Step(2);
    EXPECT_EQ(hands->calls, 2);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
}

TEST(AnimatorControllers, BadAssetsNameThePlace) {
    testing::World world;
    // State A is declared and B is not, so the fault lies in the transition's target. The expected
    // message locates it by zero-based indexes into the JSON.
    EXPECT_FALSE(AnimatorController::FromJson("broken", R"({"layers": [{"states": [{"name": "A"}],
        "transitions": [{"from": "A", "to": "B"}]}]})"));
    EXPECT_TRUE(world.log().Contains("layers[0].transitions[0] goes to no state \"B\"", LogType::Error));
}

TEST(AnimatorControllers, NumbersOutsideTheirTypeAreRefusedNamingThePlace) {
    testing::World world;
    struct Case {
        const char* parameter;
        const char* place;
    };
    // The two ten-digit defaults lie exactly one past either end of a 32-bit int, to catch a check
    // that is off by one. 1e300 fits a double but not a float, whose largest value is about
    // 3.4e38.
    const Case cases[] = {
        {R"({"name": "gear", "type": "Int", "default": 1e30})", "parameters[1].default 1e+30"},
        {R"({"name": "gear", "type": "Int", "default": 2147483648})", "parameters[1].default 2147483648"},
        {R"({"name": "gear", "type": "Int", "default": -2147483649})", "parameters[1].default -2147483649"},
        {R"({"name": "gear", "type": "Int", "default": "two"})", "parameters[1].default \"two\""},
        {R"({"name": "speed2", "type": "Float", "default": 1e300})", "parameters[1].default 1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        world.log().Clear();
        // The "speed" entry takes index 0, so the parameter under test lands at parameters[1], the
        // place each case expects.
        const std::string json = std::string(R"({"parameters": [{"name": "speed"}, )") + c.parameter + "]}";
        EXPECT_FALSE(AnimatorController::FromJson("gears", json));
        EXPECT_TRUE(world.log().Contains(c.place, LogType::Error));
    }

    // The lowest int is still in range and must be accepted. As a power of two it is also held
    // exactly by a float. With no layers in the JSON, the controller loads all the same.
    auto controller = AnimatorController::FromJson(
        "gears", R"({"parameters": [{"name": "gear", "type": "Int", "default": -2147483648}]})");
    ASSERT_TRUE(controller);
    Animator* animator = world.Create("car")->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    EXPECT_EQ(animator->GetInteger("gear"), std::numeric_limits<int>::min());
    // The largest int becomes a float just past it; reading it back must not overflow.
    animator->SetInteger("gear", std::numeric_limits<int>::max());
    EXPECT_EQ(animator->GetInteger("gear"), std::numeric_limits<int>::max());
}

TEST(LegacyAnimation, ClipsPlayByNameStopAtTheirEndAndCrossFade) {
    testing::World world;
    auto* anim = world.Create("door")->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("open", 1.0f));
    anim->AddClip(std::make_shared<AnimationClip>("idle", 2.0f, WrapMode::Loop));
    EXPECT_TRUE(anim->Play("open"));
    anim->Step(0.5f);
    EXPECT_TRUE(anim->IsPlaying("open"));
    // 0.5 s and 0.6 s add up to 1.1 s, past the 1 s length of "open", which was added without a
    // loop mode and so stops.
    anim->Step(0.6f);
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("idle");
    // After 0.25 s the 0.5 s fade is halfway and both clips count as playing. At 0.55 s it is
    // over: "idle" is dropped although it loops, and "open", 1 s long, plays on alone.
    anim->CrossFade("open", 0.5f);
    anim->Step(0.25f);
    EXPECT_TRUE(anim->IsPlaying("idle") && anim->IsPlaying("open"));
    anim->Step(0.3f);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_EQ(anim->playingClipName(), "open");
    EXPECT_FALSE(anim->Play("missing"));
}

// A template names its controller by path; every copy plays the one shared controller from
// its default state, and a path that is no controller leaves the animator without one.
TEST(AnimatorContent, ControllerFieldLoadsAControllerSharedPerPath) {
    testing::World world;
    // The templates below name their component type as text, so the types are registered before
    // anything is loaded.
    RegisterRuntimeTypes(world.engine().types());
    RegisterAnimTypes(world.engine().types());
    content_tests::TempContent content;
    // Files are written under resources/ with their extension, but templates and Load name them
    // without either: "Anim/walker" is resources/Anim/walker.json.
    content.Write("resources/Anim/walker.json", kWalker);
    content.Write("resources/Anim/broken.json", R"({"layers": 3})");
    content.Write("resources/Man.json", R"({"$template": {"name": "Man", "components": [
        {"type": "Animator", "fields": {"runtimeAnimatorController": {"resource": "Anim/walker"}}}]}})");
    content.Write("resources/Broken.json", R"({"$template": {"name": "Broken", "components": [
        {"type": "Animator", "fields": {"runtimeAnimatorController": {"resource": "Anim/broken"}}}]}})");
    auto* templ = Resources::Load<ObjectTemplate>("Man");
    ASSERT_NE(templ, nullptr);
    auto* a = Instantiate(templ)->GetComponent<Animator>();
    auto* b = Instantiate(templ)->GetComponent<Animator>();
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(a->runtimeAnimatorController(), b->runtimeAnimatorController());
    EXPECT_EQ(a->layerCount(), 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The controller is shared but playback is not: moving one copy to Walk must leave the other
    // in Idle.
    a->Play("Walk");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    LogCapture log;
    // A controller that cannot be loaded does not sink the template. The copy still gets its
    // Animator, with a null controller and zero layers.
    auto* broken = Instantiate(Resources::Load<ObjectTemplate>("Broken"))->GetComponent<Animator>();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(broken->layerCount(), 0);
    EXPECT_TRUE(log.Contains("Anim/broken"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Writes what its state is told into a shared journal.
class StateJournal : public StateMachineBehaviour {
public:
    // The journal is static because the engine creates the behaviours from their type name, one or
    // more per controller. All instances append to the same list, which keeps the order of calls
    // across states.
    static std::vector<std::string>& lines() {
        static std::vector<std::string> journal;
        return journal;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        lines().push_back("enter " + info.name + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        lines().push_back("exit " + info.name + " " + std::to_string(layer));
    }
};

TEST(AnimatorStateBehaviours, StatesTellTheirBehavioursWhenTheyBeginAndEnd) {
    testing::World world;
    // The JSON refers to the behaviour by this name, so it is registered before the controller is
    // parsed and assigned.
    world.engine().types().Type<StateJournal>("StateJournal");
    // The static list outlives a test, so lines from an earlier run in the same process have to be
    // cleared.
    StateJournal::lines().clear();
    auto controller = AnimatorController::FromJson("door", R"({
      "parameters": [{"name": "Open", "type": "Trigger"}],
      "layers": [{"defaultState": "Shut",
        "states": [{"name": "Shut", "behaviours": ["StateJournal"]},
                   {"name": "Opening", "length": 1, "behaviours": ["StateJournal", "NoSuchThing"]},
                   {"name": "Gone", "behaviours": ["StateJournal"]}],
        "transitions": [{"from": "Shut", "to": "Opening", "duration": 0.5,
                         "conditions": [{"parameter": "Open", "mode": "If"}]}]}]})");
    ASSERT_TRUE(controller);
    auto* animator = world.Create("door")->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    EXPECT_TRUE(world.log().Contains("no state behaviour \"NoSuchThing\"", LogType::Warning));
    ASSERT_NE(animator->GetBehaviour<StateJournal>(), nullptr);

    animator->Step(0.1f);  // the first state begins with the first step
    animator->SetTrigger("Open");
    animator->Step(0.1f);  // the blend into Opening starts
    animator->Step(0.6f);  // and ends: Shut is left
    animator->Play("Gone");
    // During a blend both states are alive, so Opening is entered before Shut is left. Play cuts
    // instead: Opening is left first, then Gone is entered, and both lines are there without a
    // further step.
    EXPECT_EQ(StateJournal::lines(),
              (std::vector<std::string>{"enter Shut 0", "enter Opening 0", "exit Shut 0", "exit Opening 0", "enter Gone 0"}));
}

}  // namespace
}  // namespace engine
