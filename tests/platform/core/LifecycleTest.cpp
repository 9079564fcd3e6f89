/*
 * Pins down when component hooks, engine systems and object destruction take effect relative to
 * the frame. Fixture tests add recorders that write entries such as "r:Start@1" (label, hook,
 * frame count) to a journal, step the world and compare the journal with the expected order. The
 * journal pointer and label reach a recorder through static fields, which must be set before the
 * component is added because Awake can write at once. Tests outside the fixture make their own
 * world where they need one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "platform/core/Transform.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

using test::Recorder;
using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
public:
    Journal journal;  // outlives the world, whose teardown still writes to it
    testing::World world;

    // Adds a recorder whose journal is in place before Awake runs.
    Recorder* Add(GameObject* go, std::string label = "r") {
        // AddComponent is given no constructor arguments and can run Awake before it returns, so
        // setting the journal on the returned pointer would be too late for the first entries.
        pending_ = &journal;
        pendingLabel_ = std::move(label);
        return go->AddComponent<Seeded>();
    }

    // Copies the pending statics while it is being constructed, which is before any hook can run.
    // Types derived from it get the same seeding.
    struct Seeded : Recorder {
        Seeded() {
            journal = pending_;
            label = pendingLabel_;
        }
    };
    static inline Journal* pending_ = nullptr;
    static inline std::string pendingLabel_;
};

TEST_F(Lifecycle, AwakeInsideAddComponentStartOnNextFrameBeforeUpdate) {
    GameObject* go = world.Create("car");
    Add(go);
    // No frame has run yet, so both entries carry 0 and Start is still to come.
    EXPECT_EQ(journal, (Journal{"r:Awake@0", "r:OnEnable@0"}));
    world.Step(2);
    EXPECT_EQ(journal, (Journal{"r:Awake@0", "r:OnEnable@0", "r:Start@1", "r:Update@1", "r:LateUpdate@1",
                                "r:Update@2", "r:LateUpdate@2"}));
}

// Made before a frame, an object's first frame runs Start, then its first fixed step, then
// Update, as game code written for component engines expects.
TEST_F(Lifecycle, FirstFrameIsStartThenFixedUpdateThenUpdate) {
    struct Fixed : Seeded {
        void FixedUpdate() override { Note("FixedUpdate"); }
    };
    world.set_frameTime(0.02);  // one fixed step a frame
    // Add creates only a plain Seeded, so a derived type needs the statics set by hand first.
    pending_ = &journal;
    pendingLabel_ = "r";
    world.Create("car")->AddComponent<Fixed>();
    world.Step(2);
    EXPECT_EQ(journal, (Journal{"r:Awake@0", "r:OnEnable@0", "r:Start@1", "r:FixedUpdate@1", "r:Update@1",
                                "r:LateUpdate@1", "r:FixedUpdate@2", "r:Update@2", "r:LateUpdate@2"}));
}

// Systems run inside a phase at their declared places, whichever was used first.
TEST(Frame, SystemsRunAtTheirDeclaredPlaceNotInTheOrderFirstUsed) {
    Journal journal;
    // Writes its name and the phase to a shared journal. The pointer starts null and Note
    // dereferences it, so it must be set before the first step.
    struct Noting : EngineSystem {
        Journal* journal = nullptr;
        void Note(const char* what) { journal->push_back(std::string(Name()) + ":" + what); }
        virtual const char* Name() const = 0;
        void OnInput() override { Note("input"); }
        void OnFrameEnd() override { Note("end"); }
    };
    struct Late : Noting {
        SystemOrder order() const override { return SystemOrder::FrameEndCommit; }
        const char* Name() const override { return "late"; }
    };
    struct Early : Noting {
        SystemOrder order() const override { return SystemOrder::Input; }
        const char* Name() const override { return "early"; }
    };
    // Keeps the default order, which the expected journal places between Input and FrameEndCommit.
    struct Middle : Noting {
        const char* Name() const override { return "middle"; }
    };
    testing::World world;
    // Added last to first, so running systems in order of addition would give "late:input" first
    // and fail.
    world.engine().AddSystem<Late>().journal = &journal;
    world.engine().AddSystem<Middle>().journal = &journal;
    world.engine().AddSystem<Early>().journal = &journal;
    world.Step();
    // A phase goes through all three systems before the next phase begins, hence three inputs and
    // then three ends.
    EXPECT_EQ(journal, (Journal{"early:input", "middle:input", "late:input", "early:end", "middle:end", "late:end"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringAFrameStartsOnTheNext) {
    // Uses up frame 1, so the spawner made below has its first frame in frame 2.
    world.Step(1);
    struct Spawner : Behaviour {
        Lifecycle* fixture = nullptr;
        // Update runs in frames 2, 3 and 4; without this flag each of them would add another
        // recorder.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            fixture->Add(gameObject(), "late");
        }
    };
    world.Create("spawner")->AddComponent<Spawner>()->fixture = this;
    world.Step(3);  // frame 2 starts the spawner, its Update adds the recorder
    EXPECT_EQ(journal.front(), "late:Awake@2");
    // Index 1 holds the OnEnable entry written during the add, so Start is at index 2.
    EXPECT_EQ(journal[2], "late:Start@3");
    EXPECT_EQ(journal[3], "late:Update@3");
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = world.Create();
    go->SetActive(false);
    Add(go);
    world.Step(1);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    // Awake and OnEnable run inside SetActive itself. The count is still 1 because no further
    // frame has begun.
    EXPECT_EQ(journal, (Journal{"r:Awake@1", "r:OnEnable@1"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = world.Create("parent");
    GameObject* child = world.Create("child");
    child->transform()->SetParent(parent->transform());
    Add(child);
    world.Step(1);
    journal.clear();
    parent->SetActive(false);
    // The child's own flag stays set; only the state that takes its ancestors into account turns
    // false.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    world.Step(2);
    // OnDisable is written during the SetActive call, at count 1, and the two frames that follow
    // add nothing.
    EXPECT_EQ(journal, (Journal{"r:OnDisable@1"}));
    parent->SetActive(true);
    world.Step(1);
    // Frames 2 and 3 passed while disabled, so OnEnable carries 3 and updates resume in frame 4.
    // Start does not run a second time.
    EXPECT_EQ(journal, (Journal{"r:OnDisable@1", "r:OnEnable@3", "r:Update@4", "r:LateUpdate@4"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtFrameEnd) {
    GameObject* parent = world.Create("parent");
    GameObject* go = world.Create("doomed");
    go->transform()->SetParent(parent->transform());
    Recorder* r = Add(go);
    world.Step(1);
    journal.clear();

    // Requests the destruction from inside an Update, then looks at the target in that same call
    // to show that nothing has been detached yet.
    struct Killer : Behaviour {
        GameObject* target = nullptr;
        bool sawChild = false, found = false;
        void Update() override {
            // The target is null until the test sets it, and is cleared after use so that Destroy
            // is requested once.
            if (!target) return;
            Object::Destroy(target);
            // Until the frame ends the object is still in place.
            sawChild = target->transform()->parent() != nullptr;
            found = GameObject::Find("parent/doomed") == target;
            target = nullptr;
        }
    };
    Killer* killer = world.Create("killer")->AddComponent<Killer>();
    world.Step(1);  // killer starts
    // Both references are taken while the objects are alive, so the checks below show them turning
    // null by themselves.
    Ref<GameObject> ref(go);
    Ref<Recorder> rref(r);
    killer->target = go;
    world.Step(1);
    EXPECT_TRUE(killer->sawChild);
    EXPECT_TRUE(killer->found);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(rref == nullptr);
    // Going through a reference to a destroyed component throws instead of touching the old
    // object.
    EXPECT_THROW(rref->Note("x"), NullReferenceError);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // OnDisable then OnDestroy, after the frame's Update and LateUpdate.
    ASSERT_GE(journal.size(), 2u);
    // The recorder's first frame was 1, the killer started in 2, and the destruction was requested
    // in 3.
    EXPECT_EQ(journal[journal.size() - 2], "r:OnDisable@3");
    EXPECT_EQ(journal.back(), "r:OnDestroy@3");
}

TEST_F(Lifecycle, DestroyingDestroyedOrNothingIsANoOp) {
    GameObject* go = world.Create();
    Object::Destroy(nullptr);
    Object::DestroyImmediate(go);
    Object::Destroy(go);  // go's memory is still held until the frame ends
    world.Step(1);
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
    GameObject* go = world.Create();
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 0.4 is short of the 0.5 delay; the next 0.2 brings the total to 0.6 and passes it.
    world.Advance(0.4);
    EXPECT_TRUE(ref);
    world.Advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, AThrowingUpdateIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.Create()->AddComponent<Thrower>();
    Add(world.Create());
    world.Step(2);
    EXPECT_TRUE(world.log().Contains("boom", LogType::Error));
    // An entry from the second frame shows that the repeated exception neither ends the loop nor
    // drops the other behaviour.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r:Update@2"), journal.end());
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateButKeepsItsStart) {
    Recorder* r = Add(world.Create());
    r->set_enabled(false);
    world.Step(2);
    // It was disabled before its first frame, so neither Start nor Update appears after two steps.
    EXPECT_EQ(journal, (Journal{"r:Awake@0", "r:OnEnable@0", "r:OnDisable@0"}));
    r->set_enabled(true);
    world.Step(1);
    EXPECT_EQ(journal.back(), "r:LateUpdate@3");
    // Entry 3 is the second OnEnable, so the postponed Start comes at index 4, in the first frame
    // after enabling.
    EXPECT_EQ(journal[4], "r:Start@3");
}

TEST(Phases, WorkedOutFromOverriddenHooks) {
    struct Idle : Behaviour {};
    struct Updating : Behaviour {
        void Update() override {}
    };
    struct Derived : Updating {
        void LateUpdate() override {}
    };
    EXPECT_EQ(PhasesOf<Idle>(), kPhaseNone);
    EXPECT_EQ(PhasesOf<Updating>(), kPhaseUpdate);
    // Derived overrides only LateUpdate itself; the Update bit comes from the hook it inherits.
    EXPECT_EQ(PhasesOf<Derived>(), kPhaseUpdate | kPhaseLateUpdate);
}

TEST(Hierarchy, SetParentRefusesCyclesAndKeepsWorldPlacement) {
    testing::World world;
    Transform* a = world.Create("a")->transform();
    Transform* b = world.Create("b")->transform();
    Transform* c = world.Create("c")->transform();
    a->set_position({10, 0, 0});
    // With false the local placement is kept, so b moves along with its new parent to x = 10.
    b->SetParent(a, false);
    c->set_position({1, 2, 3});
    c->SetParent(b, true);
    EXPECT_EQ(c->position(), Vector3(1, 2, 3));
    // Keeping the world position means a new local one: 1 - 10 = -9 on x, with y and z unchanged.
    EXPECT_EQ(c->localPosition(), Vector3(-9, 2, 3));
    // c is already below a through b, so this would close a loop. The call returns false, logs an
    // error and leaves a without a parent.
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_TRUE(world.log().Contains("child of itself", LogType::Error));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(GameObject::Find("/a/b/c"), c->gameObject());
    // A leading slash starts at the roots, and b is not a root.
    EXPECT_EQ(GameObject::Find("/b/c"), nullptr);
}

TEST(Hierarchy, WorldPointsThroughRotatedScaledParents) {
    testing::World world;
    Transform* parent = world.Create("p")->transform();
    Transform* child = world.Create("c")->transform();
    child->SetParent(parent, false);
    parent->set_position({1, 0, 0});
    parent->set_rotation(Quaternion::Euler(0, 90, 0));
    parent->set_localScale({2, 2, 2});
    child->set_localPosition({0, 0, 1});
    // Forward of a parent turned 90 degrees about Y is +X; scaled by 2, then moved by 1.
    EXPECT_EQ(child->position(), Vector3(3, 0, 0));
    EXPECT_EQ(parent->InverseTransformPoint(child->position()), Vector3(0, 0, 1));
    EXPECT_EQ(child->forward(), Vector3(1, 0, 0));
}

TEST(Lookups, ByTagTypeAndInactiveFlag) {
    testing::World world;
    struct Marker : Behaviour {};
    GameObject* a = world.Create("a");
    a->set_tag("Player");
    GameObject* b = world.Create("b");
    b->AddComponent<Marker>();
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
    // Passing true includes components on inactive objects, which the call above leaves out.
    EXPECT_NE(GameObject::FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    // 32 is one past the highest layer, so it is refused and the layer stays at 0.
    a->set_layer(32);
    EXPECT_EQ(a->layer(), 0);
    EXPECT_TRUE(world.log().Contains("0 to 31", LogType::Error));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Assets, DeferredDestroyOfAnAssetTakesEffectAtFrameEnd) {
    testing::World world;
    struct Texture : Object {
        Texture() : Object("tex") {}
    };
    // The shared pointer keeps the memory after the destruction, so the raw pointer can still be
    // handed to IsAlive at the end.
    auto tex = std::make_shared<Texture>();
    Ref<Object> ref(tex.get());
    Object::Destroy(tex.get());
    EXPECT_TRUE(ref);
    world.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(IsAlive(tex.get()));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// In editor mode the game's behaviours are data: no hook of theirs runs, through adding,
// activation, frames or destruction, and Destroy takes effect at once.
TEST_F(Lifecycle, EditorModeRunsNoBehaviourHooksAndDestroysAtOnce) {
    world.engine().graph().set_editorMode(true);
    GameObject* go = world.Create("edited");
    Add(go);
    GameObject* child = world.Create("child");
    child->transform()->SetParent(go->transform());
    // Adding to an inactive child and then activating it is the path that would run a deferred
    // Awake in play mode.
    child->SetActive(false);
    Add(child, "c");
    child->SetActive(true);
    world.Step(2);
    go->SetActive(false);
    go->SetActive(true);
    Ref<GameObject> ref(child);
    Object::Destroy(child);
    // There is no step between Destroy and this check, so the destruction cannot have waited for a
    // frame end.
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->transform()->childCount(), 0);
    Object::Destroy(go);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();

    world.engine().graph().set_editorMode(false);  // play mode is as it was
    Add(world.Create("played"));
    EXPECT_EQ(journal, (Journal{"r:Awake@2", "r:OnEnable@2"}));
}

}  // namespace
}  // namespace engine
