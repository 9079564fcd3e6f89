/*
 * Drives joint components, which move, turn or stretch an object along an axis, in a simulated
 * world and checks their value, direction, pose and end report. A fixture builds joints with a
 * known range and speed; a test then sets a target or a direction, lets world time pass and reads
 * the joint back. Times are picked so that a check falls clearly before or after a move ends. A
 * second fixture adds a two-step gate for sequences, where one step starts the next. A step of the
 * world lasts 1/60 s, which several expected numbers rest on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "levels/joints/JointItem.h"
#include "levels/joints/JointItemSequenceAction.h"
#include "levels/joints/JointItemTargetPercentControl.h"
#include "levels/joints/LineItem.h"
#include "levels/joints/MoveLocalItem.h"
#include "levels/joints/RotateLocalItem.h"
#include "levels/joints/ScaleLocalItem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/World.h"

namespace game::JointItems {
namespace {

class Joints : public ::testing::Test {
protected:
    // The world member is built before this body runs, so its type registry can be filled here,
    // ahead of the first component a test adds.
    Joints() { RegisterGameTypes(world.engine().types()); }

    // A joint on the x axis with limits 0 .. 10 and 1 unit per second.
    template <class T = MoveLocalItem>
    T* Joint(const std::string& name = "Joint", float low = 0.0f, float high = 10.0f, float speed = 1.0f) {
        auto* joint = world.Create(name)->AddComponent<T>();
        // The x axis is switched on for whatever joint type is asked for, so a test that wants
        // another axis must also switch this one off.
        joint->xAxis = true;
        joint->actionLimit = engine::Vector2(low, high);
        joint->actionSpeed = speed;
        return joint;
    }
    // Records the objects a callback reports.
    std::function<void(engine::GameObject*)> Report(std::vector<std::string>& into) {
        // The vector is held by reference and must outlive the callback. A null object is recorded
        // as "-" instead of being dereferenced.
        return [&into](engine::GameObject* go) { into.push_back(go ? go->name() : "-"); };
    }

    engine::testing::World world;
};

TEST_F(Joints, PercentsAreCutToTwoDecimalsAndValuesClampToTheRange) {
    auto* joint = Joint();
    // Digits past the second are dropped, not rounded: 3.33339 of 10 is 33.3339 % and reads 33.33,
    // while 3.3f lies just below 3.3 and reads 32.99 instead of 33.
    struct Case { float value; float percent; } percents[] = {{3.33339f, 33.33f}, {3.3f, 32.99f}, {10.0f, 100.0f}, {-2.0f, 0.0f}};
    for (const auto& c : percents) EXPECT_FLOAT_EQ(joint->PercentOf(c.value), c.percent) << c.value;
    // A percent outside 0 .. 100 lands on the nearer limit, so 150 gives 10 and -5 gives 0.
    struct Back { float percent; float value; } values[] = {{150.0f, 10.0f}, {-5.0f, 0.0f}, {25.0f, 2.5f}};
    for (const auto& c : values) EXPECT_FLOAT_EQ(joint->ValueOfPercent(c.percent), c.value) << c.percent;

    auto* flat = Joint("Flat", 4.0f, 4.0f);
    flat->actionCurrentValue.x = 4.0f;
    EXPECT_EQ(flat->GetPercentValue(), 0.0f);  // a joint of no length reads 0 %, not NaN
}

TEST_F(Joints, SetTargetValueSnapsJumpsOrMoves) {
    // One step covers speed / 60. At speed 1 that is about 0.0167, so 5.01 can be reached from 5
    // at once. At speed 0.1 it is about 0.0017, so 5.005 is out of reach, yet it is near enough to
    // count as arrived and the value stays at 5.
    struct Case {
        const char* what;
        float speed, target;
        bool immediately;
        float valueAfter;
        int directionAfter;
        bool reported;
    } cases[] = {
        {"within one step: snap and report", 1.0f, 5.01f, false, 5.01f, 0, true},
        {"immediate long jump: no report, direction kept", 1.0f, 9.0f, true, 9.0f, 1, false},
        {"within 0.01 but over a step: stays, reports", 0.1f, 5.005f, false, 5.0f, 0, true},
        {"far: starts moving toward it", 1.0f, 8.0f, false, 5.0f, 1, false},
        {"far below: moves down", 1.0f, 2.0f, false, 5.0f, -1, false},
    };
    for (const auto& c : cases) {
        auto* joint = Joint(c.what, 0.0f, 10.0f, c.speed);
        world.Step();
        joint->SetCurrentValue(5.0f);
        // The immediate case starts from direction 1, because from 0 a kept direction could not be
        // told from a cleared one.
        joint->actionDirection = c.immediately ? 1 : 0;
        std::vector<std::string> reports;
        // Set before the target, since the report can come from inside SetTargetValue; no step
        // runs between that call and the checks.
        joint->endActionCallBack = Report(reports);
        joint->SetTargetValue(c.target, c.immediately);
        EXPECT_NEAR(joint->GetCurrentValue(), c.valueAfter, 1e-5f) << c.what;
        EXPECT_EQ(joint->actionDirection, c.directionAfter) << c.what;
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << c.what;
        EXPECT_FLOAT_EQ(joint->transform()->localPosition().x, c.valueAfter) << c.what;
    }
}

TEST_F(Joints, AMoveStopsOnItsTargetOrOnTheLimitOnItsSide) {
    auto* joint = Joint("Arm", 0.0f, 10.0f, 6.0f);
    world.Step();
    std::vector<std::string> reports;
    // The way takes 5 / 6 = 0.83 s, so the joint is near 3 after the first half second and has
    // arrived after the second. Without a stop on the target it would stand at 6.
    joint->BeginAction(50.0f, Report(reports));  // to 5 at 6 per second
    world.Advance(0.5);
    EXPECT_EQ(reports.size(), 0u);
    EXPECT_TRUE(joint->InActionState());
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 5.0f);
    EXPECT_EQ(reports, std::vector<std::string>{"Arm"});
    EXPECT_EQ(joint->actionDirection, 0);

    // Sent up, away from its target of 5, it runs to the high limit instead of back to 5.
    joint->SetActionDirection(1);
    // The 5 units left to the limit take 0.83 s again, so one second is enough.
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 10.0f);
    EXPECT_EQ(joint->actionDirection, 0);

    // At 100 % another push up is refused; at 0 % a push down is.
    joint->SetActionDirection(1, 20.0f);
    EXPECT_EQ(joint->actionDirection, 0);
    joint->SetCurrentValue(0.0f);
    joint->SetActionDirection(-1, -20.0f);
    EXPECT_EQ(joint->actionDirection, 0);
    // The report was one-shot: the later moves did not call it again.
    EXPECT_EQ(reports.size(), 1u);
}

// The arm itself arrives first here, yet its report has to wait for the slowest sub joint.
TEST_F(Joints, TheCallbackWaitsForEverySubJoint) {
    auto* arm = Joint("Arm", 0.0f, 10.0f, 100.0f);
    auto* slow = Joint("Slow");
    auto* fast = Joint("Fast");
    // An entry holds the joint, its target percent and the seconds for its whole range. Slow runs
    // at 10 / 2 = 5 per second and needs 1 s for its 5 units; fast runs at 10 / 0.5 = 20 and needs
    // 0.25 s. The arm is done in 0.1 s.
    arm->subJointItem = {{engine::Ref<JointItem>(slow), 50.0f, 2.0f}, {engine::Ref<JointItem>(fast), 50.0f, 0.5f}};
    world.Step();
    std::vector<std::string> reports;
    arm->BeginAction(100.0f, Report(reports));
    world.Advance(0.6);  // the arm and the fast joint are done, the slow one is not
    EXPECT_FLOAT_EQ(arm->GetCurrentValue(), 10.0f);
    EXPECT_FLOAT_EQ(fast->GetCurrentValue(), 5.0f);
    EXPECT_TRUE(reports.empty());
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(slow->GetCurrentValue(), 5.0f);
    EXPECT_EQ(reports, std::vector<std::string>{"Arm"});
    // The configure's time set the speed: the whole range in 2 s.
    EXPECT_FLOAT_EQ(slow->actionSpeed, 5.0f);
}

TEST_F(Joints, AFullTurnWrapsUntilAMoveToATargetStopsIt) {
    auto* wheel = Joint<RotateLocalItem>("Wheel", 0.0f, 360.0f, 60.0f);
    world.Step();
    // Starting just short of 360 makes the six 1-degree steps cross the seam: 359.9 + 6 - 360 =
    // 5.9.
    wheel->SetCurrentValue(359.9f);
    wheel->SetActionDirection(1, 1e30f);  // a new target: endless
    EXPECT_TRUE(wheel->CheckRotationLoop());
    world.Step(6);  // 6 degrees
    EXPECT_NEAR(wheel->GetCurrentValue(), 5.9f, 0.05f);
    EXPECT_EQ(wheel->actionDirection, 1);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, 5.9f, 0.05f);

    // The 24.1 degrees to the target take about 0.4 s. Still looping, the wheel would stand near
    // 66 after the full second.
    wheel->SetTargetValue(30.0f, false);
    EXPECT_FALSE(wheel->CheckRotationLoop());
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(wheel->GetCurrentValue(), 30.0f);
    EXPECT_EQ(wheel->actionDirection, 0);
}

TEST_F(Joints, AZeroDurationKeepsTheSpeedWithAnErrorLine) {
    auto* joint = Joint("Joint", 0.0f, 10.0f, 3.0f);
    // The speed is the range divided by the seconds, so zero seconds gives no usable speed and the
    // old one has to stay.
    joint->RecaculateActionSpeed(0.0f);
    EXPECT_EQ(joint->actionSpeed, 3.0f);
    EXPECT_TRUE(world.log().Contains("no duration", engine::LogType::Error));
    JointItemConfigure keep{engine::Ref<JointItem>(joint), 100.0f, 0.0f};
    // The same rule, reached through a configure: its time of 0 leaves the speed alone.
    keep.BeginAction(nullptr);
    EXPECT_EQ(joint->actionSpeed, 3.0f);

    auto* control = world.Create("Control")->AddComponent<JointItemTargetPercentControl>();
    control->itemList = {engine::Ref<JointItem>(joint)};
    control->SetSpeedByTime(0.0f);
    EXPECT_EQ(joint->actionSpeed, 3.0f);
    control->SetSpeedByTime(2.0f);
    EXPECT_EQ(joint->actionSpeed, 5.0f);
}

TEST_F(Joints, ConnectedJointsFollowAndACycleIsWalkedOnce) {
    auto* line = Joint<LineItem>("Line");
    auto* a = Joint("A", 0.0f, 4.0f);
    auto* b = Joint("B", 0.0f, 6.0f);
    line->connectedItems = {engine::Ref<JointItem>(a), engine::Ref<JointItem>(b)};
    line->initLength = 2.0f;
    // Init reads the connected joints and the initial length, so both are set first. It replaces
    // the limits given above: low becomes 2 and high 2 + 4 + 6 = 12.
    line->Init();
    EXPECT_FLOAT_EQ(line->actionLimit.x, 2.0f);
    EXPECT_FLOAT_EQ(line->actionLimit.y, 12.0f);
    // The share is measured from the low limit: (7 - 2) / (12 - 2) = 0.5, which puts a at 2 of 4
    // and b at 3 of 6.
    line->SetCurrentValue(7.0f);  // 50 %
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 3.0f);

    // a and b drive each other: refreshing one must come back.
    a->connectedItems = {engine::Ref<JointItem>(b)};
    b->connectedItems = {engine::Ref<JointItem>(a)};
    // 1 of 4 is 25 %, which is 1.5 on b and maps back to 1 on a, so the value holds once the walk
    // round the cycle ends.
    a->SetCurrentValue(1.0f);
    a->FreshItem(true);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 1.0f);
}

TEST_F(Joints, AScaleJointStretchesToItsTarget) {
    auto* rod = Joint<ScaleLocalItem>("Rod", 0.0f, 10.0f);
    rod->zAxis = true;
    rod->xAxis = false;
    auto* end = world.Create("End");
    end->transform()->set_position(engine::Vector3(0, 0, 6));
    rod->targetConnect = engine::Ref<engine::Transform>(end->transform());
    // One unit of scale spans 2 units of length, so a target 6 away along z needs a scale of 6 / 2
    // = 3.
    rod->unitLength = 2.0f;
    world.Step();
    rod->FreshItem();
    EXPECT_FLOAT_EQ(rod->transform()->localScale().z, 3.0f);
    EXPECT_FLOAT_EQ(rod->targetPointLocalPosition.z, 6.0f);
}

class Sequences : public Joints {
protected:
    // Step 1 moves the latch over its range in 0.25 s; step 2 turns the swing by 90 degrees in 0.5
    // s with the light beside it in 0.1 s. A full run takes about 0.75 s.
    JointItemSequenceAction* Gate() {
        auto* gate = world.Create("Gate")->AddComponent<JointItemSequenceAction>();
        latch = Joint("Latch", 0.0f, 1.0f);
        swing = Joint<RotateLocalItem>("Swing", 0.0f, 90.0f);
        light = Joint("Light", 0.0f, 1.0f);
        gate->sequenceAction = {{engine::Ref<JointItem>(latch), 100.0f, 0.25f},
                                {engine::Ref<JointItem>(swing), 100.0f, 0.5f}};
        JointItemParallelAction side;
        side.parallelAction = {{engine::Ref<JointItem>(light), 100.0f, 0.1f}};
        // Side actions are matched to steps by index, so the empty first entry is what ties the
        // light to step 2.
        gate->sequenceActionSynchronization = {JointItemParallelAction{}, side};
        gate->finishEvent.AddListener([this] { ++finished; });
        return gate;
    }
    // The three joint pointers are null until Gate() has run.
    MoveLocalItem* latch = nullptr;
    RotateLocalItem* swing = nullptr;
    MoveLocalItem* light = nullptr;
    int finished = 0;
};

TEST_F(Sequences, StepsRunInOrderWithTheirSideActions) {
    auto* gate = Gate();
    world.Step();
    int called = 0;
    gate->BeginSequenceAction([&called] { ++called; });
    // This callback adds 100, so a second start that was accepted would show in the final count of
    // 1.
    gate->BeginSequenceAction([&called] { called += 100; });  // running: ignored
    world.Advance(0.2);
    EXPECT_GT(latch->GetCurrentValue(), 0.0f);
    EXPECT_EQ(swing->GetCurrentValue(), 0.0f);
    EXPECT_EQ(light->GetCurrentValue(), 0.0f);  // the side action belongs to step 2
    // At 0.4 s the latch has been done since about 0.25 s, and the swing has turned for some 0.15
    // s, roughly 27 degrees.
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(latch->GetCurrentValue(), 1.0f);
    EXPECT_GT(swing->GetCurrentValue(), 0.0f);
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(light->GetCurrentValue(), 1.0f);  // not waited for, done early
    EXPECT_EQ(finished, 0);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(swing->GetCurrentValue(), 90.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(gate->inSequenceActionState);
}

TEST_F(Sequences, StepsThatEndAtOnceFinishTheSequenceOnce) {
    auto* gate = Gate();
    world.Step();
    gate->BeginSequenceAction(nullptr);
    world.Advance(1.0);
    ASSERT_EQ(finished, 1);
    // Every joint already stands on its target: each step ends inside its own start.
    gate->BeginSequenceAction(nullptr);
    // No time passes between the start and this check, so both steps have to end and the finish
    // event has to fire inside the call.
    EXPECT_EQ(finished, 2);
    // Two and not four: the list starts empty on each run and does not keep the entries of the
    // first one.
    EXPECT_EQ(gate->currentActionList.size(), 2u);
}

TEST_F(Sequences, ReversedStepsKeepTheirSideActions) {
    auto* gate = Gate();
    gate->ReverseSequence();
    ASSERT_EQ(gate->sequenceAction.size(), 2u);
    ASSERT_EQ(gate->sequenceActionSynchronization.size(), 2u);
    // Both lists are turned round together, so the light still runs beside the swing, which is now
    // the first step.
    EXPECT_EQ(gate->sequenceAction[0].item.get(), swing);
    EXPECT_EQ(gate->sequenceActionSynchronization[0].parallelAction.size(), 1u);
    EXPECT_EQ(gate->sequenceAction[1].item.get(), latch);
    EXPECT_TRUE(gate->sequenceActionSynchronization[1].parallelAction.empty());

    // Padding: one step and no side actions gives one empty side action.
    auto* single = world.Create("Single")->AddComponent<JointItemSequenceAction>();
    single->sequenceAction = {{engine::Ref<JointItem>(latch), 0.0f, 1.0f}};
    single->ReverseSequence();
    EXPECT_EQ(single->sequenceActionSynchronization.size(), 1u);
}

TEST_F(Sequences, AParallelActionRestartsTheSequenceItNames) {
    auto* gate = Gate();
    world.Step();
    gate->BeginSequenceAction(nullptr);
    world.Advance(0.4);  // in step 2
    ASSERT_TRUE(gate->inSequenceActionState);
    // Takes the latch off its target. Left at 1, step 1 would end inside its own start and the
    // list checked below would not be empty.
    latch->SetCurrentValue(0.5f);
    JointItemParallelAction restart;
    restart.sequenceAction = engine::Ref<JointItemSequenceAction>(gate);
    // A direct BeginSequenceAction is ignored while the sequence runs; a start through a parallel
    // action begins it afresh.
    restart.BeginAction();
    EXPECT_TRUE(gate->inSequenceActionState);
    EXPECT_TRUE(gate->currentActionList.empty());  // back at step 1
    EXPECT_EQ(latch->actionDirection, 1);
}

TEST_F(Joints, APercentControlSteersItsJoints) {
    auto* a = Joint("A", 0.0f, 10.0f, 100.0f);
    auto* b = Joint("B", 0.0f, 2.0f, 100.0f);
    auto* control = world.Create("Control")->AddComponent<JointItemTargetPercentControl>();
    // The last reference is empty, and the control has to pass over it.
    control->itemList = {engine::Ref<JointItem>(a), engine::Ref<JointItem>(b), engine::Ref<JointItem>()};
    control->targetPercentValue = 20.0f;
    world.Step();
    // 20 % of 0 .. 10 is 2, and the joint stands there after one step, although a step at 100 per
    // second covers only about 1.67.
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 2.0f);
    control->targetPercentValue = 50.0f;
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 5.0f);
    EXPECT_FLOAT_EQ(b->GetCurrentValue(), 1.0f);

    // The direction takes over from the percent target, so the joint leaves 5 and runs on to its
    // limit.
    control->SetActionDirection(1);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 10.0f);
    EXPECT_EQ(a->actionDirection, 1);  // holds its direction at the limit
    control->SetActionDirection(0);
    EXPECT_EQ(a->actionDirection, 0);
}

}  // namespace
}  // namespace game::JointItems
