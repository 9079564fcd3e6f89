/*
 * Drives the level's chain of mission nodes and checks who starts whom, in what order and when. A
 * node that completes hands over to a sibling by its jump type, and may complete its parent first;
 * probe nodes write both events into one journal, so most of the order checks compare that list.
 * Other tests build shipped templates, step frames or call trigger entries by hand, and read the
 * results from object names, notices or the tip's visibility. Sibling index matters throughout,
 * since jumps go by position under the parent.
 */
#include <string>
#include <vector>

#include "tests/levels/LevelWorld.h"
#include "levels/nodes/EndTriger.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/nodes/NoUseNode.h"
#include "levels/nodes/NodeCalculate.h"
#include "levels/nodes/NodeStart.h"
#include "levels/nodes/OutSideTriger.h"
#include "levels/nodes/SuccessNode.h"
#include "levels/nodes/TipNode.h"
#include "levels/nodes/TriggerTipNode.h"
#include "levels/parking/ParkTriger.h"
#include "platform/core/Vector3.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "shell/TimeManager.h"

namespace game::levels_test {
namespace {

using engine::GameObject;
using engine::Transform;
using Data = std::vector<EasyPrefabsStringData>;

// Records starts and completions in one shared journal.
struct Probe : MissionNode {
    // Not owned. Both overrides use it unchecked, so it must be set before the probe is started or
    // completed.
    std::vector<std::string>* journal = nullptr;
    // Logs before the base call, because that call may start children. A parent's entry therefore
    // stands ahead of theirs.
    void MissionStart() override {
        journal->push_back("start " + nodeName);
        MissionNode::MissionStart();
    }
    // Logged first for the same reason: the base call may complete the parent and start the next
    // node, whose entries must follow this one.
    void MissionComplete() override {
        journal->push_back("done " + nodeName);
        MissionNode::MissionComplete();
    }
};

class Nodes : public LevelWorld {
protected:
    // Each new probe becomes the last child of its parent, so the order of the Add calls fixes the
    // indexes that jumps use.
    Probe* Add(const std::string& name, Transform* parent) {
        GameObject* go = world.Create(name);
        go->transform()->SetParent(parent);
        auto* p = go->AddComponent<Probe>();
        p->nodeName = name;
        p->journal = &journal;
        return p;
    }
    // The initializer uses world, which belongs to the base class and so is already built.
    Transform* holder = world.Create("holder")->transform();
    std::vector<std::string> journal;
};

TEST_F(Nodes, NodeDataSetsFieldsByTheirTypeText) {
    auto* tip = Make<TipNode>("TipNode", holder);
    ASSERT_NE(tip, nullptr);
    // BACK is set first so that the entry "Jump", which differs from the member name JUMP by case,
    // is seen to leave the field as it was.
    tip->jumpType = MissionNode::JumpType::BACK;
    tip->SetExData(Data{{"jumpType", "MissionNode.JumpType", "Jump"},
                        {"delayTime", "System.Single", "2.5"},
                        {"isParent", "System.Boolean", "True"},
                        {"JumpTo", "System.Int32", "3"},
                        {"nodeName", "System.String", "Park here"},
                        {"isParallel", "UnityEngine.Vector3", "True"}});
    EXPECT_EQ(tip->jumpType, MissionNode::JumpType::BACK);  // the member names match by case
    EXPECT_FLOAT_EQ(tip->delayTime, 2.5f);
    EXPECT_TRUE(tip->isParent);  // a field of the base class
    EXPECT_EQ(tip->JumpTo, 3);
    EXPECT_EQ(tip->nodeName, "Park here");
    EXPECT_FALSE(tip->isParallel);  // another type text is not the base's to apply
    // The same entry with the exact member name is taken.
    tip->SetExData(Data{{"jumpType", "MissionNode.JumpType", "JUMP"}});
    EXPECT_EQ(tip->jumpType, MissionNode::JumpType::JUMP);
}

// GetExData writes the fields to dataList and SetExData reads them back on a second node. The
// order of the keys is checked too: the seven shared fields come first, then the node's own.
TEST_F(Nodes, NodeDataRoundTripsInItsKeyOrder) {
    auto* point = Make<GuidePointNode>("GuidePointNode", holder);
    // nodeName is not set in this test, yet it is written out as "Gate": the export takes the
    // object's name.
    point->gameObject()->set_name("Gate");
    point->isOther = true;
    point->jumpType = MissionNode::JumpType::JUMP;
    point->JumpTo = 4;
    point->isCompleteParent = true;
    point->GetExData();
    std::vector<std::string> keys;
    for (const auto& e : point->dataList) keys.push_back(e.Name + "=" + e.value + ":" + e.type);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "jumpType=JUMP:MissionNode.JumpType", "JumpTo=4:System.Int32", "isParent=False:System.Boolean",
                        "isParallel=False:System.Boolean", "isAutoComplete=False:System.Boolean",
                        "isCompleteParent=True:System.Boolean", "nodeName=Gate:System.String",
                        "isOther=True:System.Boolean"}));
    auto* copy = Make<GuidePointNode>("GuidePointNode", holder);
    copy->SetExData(point->dataList);
    EXPECT_EQ(copy->jumpType, MissionNode::JumpType::JUMP);
    EXPECT_EQ(copy->JumpTo, 4);
    EXPECT_TRUE(copy->isCompleteParent);
    EXPECT_TRUE(copy->isOther);
    EXPECT_EQ(copy->nodeName, "Gate");

    auto* tip = Make<TipNode>("TipNode", holder);
    // 0.75 has an exact float value, so its text can be compared literally.
    tip->delayTime = 0.75f;
    tip->GetExData();
    // Seven shared entries plus delayTime, which the tip adds at the end.
    ASSERT_EQ(tip->dataList.size(), 8u);
    EXPECT_EQ(tip->dataList.back().Name, "delayTime");
    EXPECT_EQ(tip->dataList.back().value, "0.75");
}

// A plain parent starts its first child and leaves the rest to that child's jump. A parallel
// parent starts all its children in sibling order, and a parent with no children starts just
// itself.
TEST_F(Nodes, ParentsStartTheirFirstChildOrAllOfThem) {
    Probe* seq = Add("seq", holder);
    seq->isParent = true;
    Add("a", seq->transform());
    Add("b", seq->transform());
    Probe* par = Add("par", holder);
    par->isParent = par->isParallel = true;
    Add("c", par->transform());
    Add("d", par->transform());
    Probe* empty = Add("empty", holder);
    empty->isParent = true;

    seq->MissionStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"start seq", "start a"}));
    // A started node carries its state in the object's name, which other tests use to follow nodes
    // that are not probes.
    EXPECT_EQ(seq->gameObject()->name(), "seq--Running...");
    journal.clear();
    par->MissionStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"start par", "start c", "start d"}));
    journal.clear();
    empty->MissionStart();
    EXPECT_EQ(journal, (std::vector<std::string>{"start empty"}));
}

// The child completes its parent before it makes its own jump. The parent's completion starts
// "after", and only then does the child start "sibling", so a node outside the group begins ahead
// of one inside it.
TEST_F(Nodes, CompletingTheParentComesBeforeTheChildsOwnJump) {
    Probe* parent = Add("parent", holder);
    Add("after", holder);
    Probe* child = Add("child", parent->transform());
    child->isCompleteParent = true;
    Add("sibling", parent->transform());
    child->MissionComplete();
    EXPECT_EQ(journal, (std::vector<std::string>{"done child", "done parent", "start after", "start sibling"}));
    EXPECT_EQ(child->gameObject()->name(), "child--Done");
}

// Nothing waits for the last child: each of the three completes the parent in turn, so the parent
// is done three times and "next" starts three times.
TEST_F(Nodes, AParallelParentCompletesOncePerCompletingChild) {
    Probe* parent = Add("parent", holder);
    parent->isParent = parent->isParallel = true;
    Add("next", holder);
    for (const char* n : {"x", "y", "z"}) {
        // The index 99 lies beyond the siblings, so the children start nothing and do not add to
        // the journal's counts.
        Probe* c = Add(n, parent->transform());
        c->isCompleteParent = true;
        c->jumpType = MissionNode::JumpType::JUMP;
        c->JumpTo = 99;  // hands over to nobody
    }
    // The children are completed by hand, in sibling order, without starting the parent.
    for (int i = 0; i < 3; ++i) parent->transform()->GetChild(i)->gameObject()->GetComponent<Probe>()->MissionComplete();
    int parentDone = 0, nextStarts = 0;
    for (const auto& j : journal) parentDone += j == "done parent", nextStarts += j == "start next";
    EXPECT_EQ(parentDone, 3);
    EXPECT_EQ(nextStarts, 3);
}

// NEXT and BACK move by one from the node's own index, while JUMP takes an absolute sibling index.
// With three siblings, 3 and -1 are outside, as are NEXT from 2 and BACK from 0.
TEST_F(Nodes, JumpsOutsideTheSiblingsStartNothing) {
    struct Case {
        MissionNode::JumpType type;
        int jumpTo;
        // Index of the node that jumps, among n0, n1 and n2.
        int self;
        const char* started;  // nullptr: nothing
    };
    const std::vector<Case> cases{
        {MissionNode::JumpType::NEXT, 0, 2, nullptr},  {MissionNode::JumpType::BACK, 0, 0, nullptr},
        {MissionNode::JumpType::JUMP, 3, 1, nullptr},  {MissionNode::JumpType::JUMP, -1, 1, nullptr},
        {MissionNode::JumpType::NEXT, 0, 0, "n1"},     {MissionNode::JumpType::BACK, 0, 2, "n1"},
        {MissionNode::JumpType::JUMP, 2, 0, "n2"},
    };
    for (const Case& c : cases) {
        // A fresh parent for each case keeps the indexes at 0 to 2.
        Transform* h = world.Create("h")->transform();
        std::vector<Probe*> n{Add("n0", h), Add("n1", h), Add("n2", h)};
        n[c.self]->jumpType = c.type;
        n[c.self]->JumpTo = c.jumpTo;
        journal.clear();
        // Called directly, so the journal holds just the start that the jump causes, with no
        // "done" entry before it.
        n[c.self]->MissionJump();
        if (c.started) EXPECT_EQ(journal, (std::vector<std::string>{std::string("start ") + c.started}));
        else EXPECT_TRUE(journal.empty()) << static_cast<int>(c.type) << " " << c.jumpTo;
    }
}

TEST_F(Nodes, AChainThatComesBackWithoutAFrameStopsWithAnError) {
    GameObject* go = world.Create("loop");
    go->transform()->SetParent(holder);
    auto* loop = go->AddComponent<NoUseNode>();
    loop->nodeName = "loop";
    loop->jumpType = MissionNode::JumpType::JUMP;
    // The node is the sole child of the holder, so index 0 is the node itself. It completes as
    // soon as it starts, so the chain would return to it within the same call.
    loop->JumpTo = 0;
    MissionNode::StartNode(go);
    EXPECT_TRUE(world.log().Contains("Mission chain comes back to loop", engine::LogType::Error));
}

// Frames last 1/60 s, so 0.1 s is six frames. One frame runs the start node, five more leave the
// count at 0, and the sixth completes the start node and starts the goal.
TEST_F(Nodes, TheChainBeginsATenthOfASecondAfterNodeStartsFirstFrame) {
    auto* start = Make<NodeStart>("NodeStart", holder, "Start");
    auto* success = Make<SuccessNode>("SuccessNode", holder, "Goal");
    struct Counter : engine::Behaviour {
        int wins = 0;
        void MissionComplete() { ++wins; }
    };
    // The notification centre calls its observers by method name, so the type and the method have
    // to be registered before a notice can reach them.
    world.engine().types().Type<Counter>("LevelsTest.Counter").Base<engine::Behaviour>().Method(
        "MissionComplete", &Counter::MissionComplete);
    auto* counter = world.Create("counter")->AddComponent<Counter>();
    engine::NotificationCenter::Default().AddObserver(counter, "MissionComplete");
    world.Step(1);
    EXPECT_EQ(start->gameObject()->name(), "Start--Running...");
    EXPECT_EQ(success->gameObject()->name(), "Goal");  // its first-frame MissionInit ran
    world.Step(5);
    EXPECT_EQ(counter->wins, 0);
    world.Step(1);  // 0.1 s of game time after the first frame
    EXPECT_EQ(start->gameObject()->name(), "Start--Done");
    EXPECT_EQ(success->gameObject()->name(), "Goal--Running...");
    EXPECT_EQ(counter->wins, 1);
}

// The tip waits out its delay, then detaches its panel and stops game time. Closing it puts the
// panel back under the node, restores the time scale and starts the next sibling.
TEST_F(Nodes, ATipPausesTheGameAndIgnoresTapsForOneRealSecond) {
    auto* tip = Make<TipNode>("TipNode", holder, "Tip");
    Make<NoUseNode>("NoUseNode", holder, "After");
    tip->delayTime = 0.5f;
    world.Step(1);
    tip->MissionStart();
    world.Advance(0.5);
    // One frame more than the delay, so the check does not hang on the exact frame at which 0.5 s
    // is reached.
    world.Step(1);
    ASSERT_TRUE(tip->tip->activeSelf());
    // While shown, the panel has no parent.
    EXPECT_EQ(tip->tip->transform()->parent(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Press and release each get their own frame, so a second call counts as a new press.
    auto tap = [&] {
        engine::InputSystem::Current().PressMouseButton(0);
        world.Step(1);
        engine::InputSystem::Current().ReleaseMouseButton(0);
        world.Step(1);
    };
    tap();
    EXPECT_TRUE(tip->isActive);
    // Game time stands at scale 0 here, so the second has to be counted in real time; otherwise
    // the tip could not be closed.
    world.Advance(1.0);
    tap();
    EXPECT_FALSE(tip->isActive);
    EXPECT_FALSE(tip->tip->activeSelf());
    EXPECT_EQ(tip->tip->transform()->parent(), tip->transform());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    // The node at index 1 needs no input: it starts and completes as part of the tip's closing.
    EXPECT_EQ(holder->GetChild(1)->gameObject()->name(), "After--Done");
}

TEST_F(Nodes, NearestTargetsAreFlatAndTiesKeepTheFirst) {
    auto* mission = world.Create("mission")->AddComponent<InGameMission>();
    Transform* car = world.Create("car")->transform();
    auto at = [&](const char* n, engine::Vector3 p) {
        Transform* t = world.Create(n)->transform();
        t->set_position(p);
        return t;
    };
    // With both lists empty the result is null, so callers must check it.
    EXPECT_EQ(mission->GetNearestTarget(car, false), nullptr);
    // About 51 from the car in space but 10 along the ground, which ties with "side".
    Transform* high = at("high", {10, 50, 0});
    Transform* side = at("side", {0, 0, 10});
    Transform* far = at("far", {0, 0, 11});
    // The farthest stands first, so taking the first entry would fail; "high" stands before
    // "side", so the tie goes to the earlier entry.
    mission->mainTarget = {far, high, side};
    EXPECT_EQ(mission->GetNearestTarget(car, false), high);  // height does not count; the tie keeps "high"
    // True selects the other list. The main list would still give "high", so the result shows
    // which one was searched.
    mission->othertarget = {far};
    EXPECT_EQ(mission->GetNearestTarget(car, true), far);
}

// The shipped end and outside volumes each post their own notice, and only for the player's car.
TEST_F(Nodes, TheEndAndOutsideVolumesReportOnlyThePlayersCar) {
    // Both counters are kept for both volumes, so a volume that posts the other one's notice is
    // caught.
    struct Ear : engine::Behaviour {
        int ends = 0, outsides = 0;
        void MissionComplete() { ++ends; }
        void OutSide() { ++outsides; }
    };
    world.engine().types().Type<Ear>("LevelsTest.VolumeEar").Base<engine::Behaviour>()
        .Method("MissionComplete", &Ear::MissionComplete).Method("OutSide", &Ear::OutSide);
    auto* ear = world.Create("ear")->AddComponent<Ear>();
    for (const char* name : {"MissionComplete", "OutSide"}) engine::NotificationCenter::Default().AddObserver(ear, name);
    auto* car = world.Create("car");
    // Kinematic, so the car stays where the test puts it.
    car->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    auto* body = car->AddComponent<engine::BoxCollider>();
    // The expected counts cover both tags together: the untagged entry adds nothing and the Player
    // entry adds one.
    struct Case { const char* kind; int ends, outsides; } cases[] = {{"EndTriger", 1, 0}, {"OutSideTriger", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::GameObject* volume = engine::Instantiate(Template(std::string("Nodes/") + c.kind));
        ASSERT_NE(volume, nullptr);
        auto* area = volume->GetComponent<engine::Collider>();
        ear->ends = ear->outsides = 0;
        for (const char* tag : {"Untagged", "Player"}) {
            car->set_tag(tag);
            // Parked 50 units away and given three frames, so the entry that counts is the one
            // fired by hand.
            car->transform()->set_position({-50, 0, 0});
            world.Step(3);
            world.FireTrigger(area, body);
        }
        world.Step(3);
        EXPECT_EQ(ear->ends, c.ends);
        EXPECT_EQ(ear->outsides, c.outsides);
        // Removed at once, so it cannot act during the next volume's frames.
        engine::Object::DestroyImmediate(volume);
    }
}

// The shipped parking tip shows, after its delay, only for a car standing in its area on its
// first frame; a car that drives in later never sees it.
TEST_F(Nodes, AParkingTipShowsOnlyForACarInItsAreaFromTheStart) {
    for (const bool fromTheStart : {false, true}) {
        SCOPED_TRACE(fromTheStart ? "in the area from the start" : "driving in later");
        // The name matters: the area counts only colliders called ParkCube.
        auto* cube = world.Create("ParkCube");
        cube->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        auto* body = cube->AddComponent<engine::BoxCollider>();
        // Either inside the area before the node's first frame, or 40 units off.
        cube->transform()->set_position(fromTheStart ? engine::Vector3(0, 1, 0) : engine::Vector3(40, 1, 0));
        auto* node = Make<TriggerTipNode>("TriggerTipNode", holder, "Park");
        ASSERT_TRUE(node && node->tip && node->areaTrigger);
        world.Step(3);
        // The late entry brings hitCount to 1 as well, so both runs have the same count at the end
        // and differ only in when it was reached.
        if (!fromTheStart) world.FireTrigger(node->areaTrigger->GetComponent<engine::Collider>(), body);
        EXPECT_EQ(node->areaTrigger->hitCount, 1);
        // A little past the delay, so a tip that is going to show is up by now.
        world.Advance(node->delayTime + 0.1);
        EXPECT_EQ(node->tip->activeSelf(), fromTheStart);
        engine::Object::DestroyImmediate(node->gameObject());
        engine::Object::DestroyImmediate(cube);
    }
}

// SumNode raises the total and NodeChange the number reached, so two calls and one give "1/2".
TEST_F(Nodes, TheCounterIsFoundAgainAfterTheSceneIsRebuilt) {
    auto* first = world.Create("counter")->AddComponent<NodeCalculate>();
    first->showtext = world.Create("text")->AddComponent<engine::Text>();
    ASSERT_EQ(NodeCalculate::GetInstance(), first);
    NodeCalculate::GetInstance()->SumNode();
    NodeCalculate::GetInstance()->SumNode();
    NodeCalculate::GetInstance()->NodeChange();
    EXPECT_EQ(first->showtext->text, "1/2");
    engine::Object::Destroy(first->gameObject());
    // The destroyed counter is gone after this frame. GetInstance must then look again and find
    // the second one, not keep returning the first.
    world.Step(1);
    auto* second = world.Create("counter")->AddComponent<NodeCalculate>();
    EXPECT_EQ(NodeCalculate::GetInstance(), second);
}

}  // namespace
}  // namespace game::levels_test
