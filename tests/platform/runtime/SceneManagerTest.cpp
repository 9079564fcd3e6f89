/*
 * Checks how scene loads replace, add to or leave alone the objects of a running world. Scene
 * files are written into a content fixture, a load is requested, and the world is stepped because
 * the change is applied at a frame's end and not inside the call. The tests then look up objects
 * by name, the active scene and the load events recorded by the fixture's listener. Asynchronous
 * loads go through an operation object that reports progress and can hold back the activation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace engine::content_tests {
namespace {

using ::testing::HasSubstr;

// Reports its object's name on destruction into a vector owned by the test; with no vector set it
// stays silent.
struct Watcher : Behaviour {
    std::vector<std::string>* events = nullptr;
    void OnDestroy() override {
        if (events) events->push_back(gameObject()->name() + " destroyed");
    }
};

class Scenes : public ContentTest {
protected:
    void SetUp() override {
        // The position in this list is the build index: Splash is 0, Cover 1 and Garage 2.
        content.Scenes({"Splash", "Cover", "Garage"});
        // Garage: two roots referring to each other by id.
        content.Write("scenes/Garage.json", R"({"objects": [
            {"name": "Stand", "id": "stand", "components": [{"type": "Game.Car", "fields": {"driver": {"ref": "cam"}}}]},
            {"name": "Camera", "id": "cam"}]})");
        SceneManager::sceneLoaded().AddListener([this](Scene s, LoadSceneMode m) {
            loaded.push_back(s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
    }
    std::string Active() { return SceneManager::GetActiveScene().name(); }

    std::vector<std::string> loaded;
};

// Leaves something behind as it goes, as a pooled effect or a farewell sound would.
struct Litterer : Behaviour {
    std::vector<std::string>* events = nullptr;
    void OnDisable() override { Leave("FromDisable"); }
    void OnDestroy() override { Leave("FromDestroy"); }
    void Leave(const std::string& name) {
        auto* w = GameObject::Create(name)->AddComponent<Watcher>();
        w->events = events;
    }
};

TEST_F(Scenes, ObjectsMadeWhileAScenesUnloadsBelongToTheIncomingScene) {
    std::vector<std::string> events;
    world.Create("Old")->AddComponent<Litterer>()->events = &events;
    SceneManager::LoadScene("Cover");
    world.Step(1);
    for (const char* name : {"FromDisable", "FromDestroy"}) {
        GameObject* left = GameObject::Find(name);
        ASSERT_NE(left, nullptr) << name;
        EXPECT_EQ(left->scene(), SceneManager::GetActiveScene()) << name;
    }
    // A second single load must take the two leftovers with it, which shows that they are ordinary
    // members of Cover.
    SceneManager::LoadScene("Garage");
    world.Step(1);
    EXPECT_EQ(GameObject::Find("FromDisable"), nullptr);
    EXPECT_EQ(GameObject::Find("FromDestroy"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"FromDisable destroyed", "FromDestroy destroyed"}));
}

TEST_F(Scenes, SingleLoadAppliesAtFrameEndAndKeepsOnlyKeptObjects) {
    std::vector<std::string> events;
    GameObject* old = world.Create("Old");
    old->AddComponent<Watcher>()->events = &events;
    GameObject* keeper = world.Create("Keeper");
    SceneGraph::Current().DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where
    // the raw pointer old could not be used.
    Ref<GameObject> oldRef(old), keeperRef(keeper);

    SceneManager::LoadScene("Cover");
    EXPECT_EQ(GameObject::Find("Cover root"), nullptr);  // not before the frame's end
    world.Step(1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(events, (std::vector<std::string>{"Old destroyed"}));
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    ASSERT_NE(GameObject::Find("Cover root"), nullptr);
    EXPECT_EQ(GameObject::Find("Cover root")->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(Active(), "Cover");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Cover single"}));
    EXPECT_TRUE(world.log().Contains("Loaded scene Cover", LogType::Log));

    SceneManager::LoadScene(2);  // by build index
    world.Step(1);
    EXPECT_EQ(Active(), "Garage");
    EXPECT_EQ(GameObject::Find("Cover root"), nullptr);
    EXPECT_TRUE(keeperRef);
}

// With 1/60 s frames and 0.02 s fixed steps, one frame in six has no fixed step; which one
// must follow the scene's load, not the frames before it, or a replayed drive would land
// elsewhere depending on how long the menus took.
TEST_F(Scenes, FixedStepsFollowTheSameBeatAfterEverySingleLoad) {
    // Loads a scene and returns how many fixed steps each of the next six frames ran. Six frames
    // last 0.1 s, exactly five fixed steps, so they cover one whole cycle of the pattern.
    auto beatAfterLoad = [&] {
        SceneManager::LoadScene("Cover");
        world.Step(1);
        std::vector<int> steps;
        for (int i = 0; i < 6; ++i) {
            const float before = Time::fixedTime();
            world.Step(1);
            // Adding 0.5 before the cast rounds to the nearest whole step; a quotient of 0.9999
            // would otherwise be cut to 0.
            steps.push_back(static_cast<int>((Time::fixedTime() - before) / Time::fixedDeltaTime() + 0.5f));
        }
        return steps;
    };
    const std::vector<int> first = beatAfterLoad();
    // The extra frames move the next load along the six-frame cycle, so a beat carried over from
    // before the load would show up as a different vector.
    for (int frames = 1; frames < 6; ++frames) {
        world.Step(frames);
        EXPECT_EQ(beatAfterLoad(), first) << frames << " frames before the load";
    }
}

TEST_F(Scenes, SceneObjectsReferAcrossRootsAndHaveAwokenWhenTheEventFires) {
    Car* seenAwake = nullptr;
    // The search runs inside the event, so a null result would mean that the scene's objects did
    // not exist yet when it fired.
    SceneManager::sceneLoaded().AddListener([&](Scene, LoadSceneMode) {
        seenAwake = GameObject::FindObjectOfType<Car>();
    });
    SceneManager::LoadScene("Garage");
    world.Step(1);
    ASSERT_NE(seenAwake, nullptr);
    EXPECT_EQ(seenAwake->awakeCount, 1);
    // The driver field names the id cam, whose object comes later in the file than Stand, so the
    // reference has to be resolved across roots.
    EXPECT_EQ(seenAwake->driver.get(), GameObject::Find("Camera"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Scenes, AdditiveLoadsSitBesideTheActiveScene) {
    SceneManager::LoadScene("Cover");
    world.Step(1);
    SceneManager::LoadScene("Garage", LoadSceneMode::Additive);
    world.Step(1);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Garage");
    EXPECT_NE(GameObject::Find("Cover root"), nullptr);
    EXPECT_EQ(GameObject::Find("Stand")->scene(), SceneManager::GetSceneByName("Garage"));
    // An additive load leaves the active scene as it was; this explicit call moves it, and does so
    // at once.
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Garage")));
    EXPECT_EQ(Active(), "Garage");
    EXPECT_FALSE(SceneManager::GetSceneByName("Splash").IsValid());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Cover single", "Garage additive"}));
}

TEST_F(Scenes, ScenesOutsideTheBuildListOrBrokenFilesChangeNothing) {
    // In the second line of this text the closing brace, standing where a value belongs, is the
    // 12th character, which gives the position expected in errors[4].
    content.Write("scenes/Splash.json", "{\"objects\": [\n  {\"name\": }\n]}");
    const std::string before = Active();
    SceneManager::LoadScene("Nowhere");
    // The build list has indexes 0 to 2, so this number and the next both fall outside it.
    SceneManager::LoadScene(7);
    SceneManager::LoadScene(-1);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Splash");
    world.Step(1);
    EXPECT_EQ(Active(), before);
    EXPECT_TRUE(loaded.empty());
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_THAT(errors[0], HasSubstr("\"Nowhere\": it is not in the build list"));
    EXPECT_THAT(errors[1], HasSubstr("Cannot load scene 7"));
    EXPECT_THAT(errors[4], HasSubstr("scenes/Splash.json: malformed JSON at line 2, column 12"));
}

TEST_F(Scenes, AsyncProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::LoadScene("Cover");
    world.Step(1);
    auto op = SceneManager::LoadSceneAsync("Garage");
    ASSERT_NE(op, nullptr);
    op->set_allowSceneActivation(false);
    EXPECT_LT(op->progress(), 0.9f);
    world.Step(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    world.Step(30);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Active(), "Cover");
    EXPECT_EQ(GameObject::Find("Stand"), nullptr);

    op->set_allowSceneActivation(true);
    // Allowing the activation does not switch scenes inside the setter; that takes the next frame.
    EXPECT_EQ(Active(), "Cover");
    world.Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(Active(), "Garage");
    EXPECT_EQ(GameObject::Find("Cover root"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Cover single", "Garage single"}));
}

// Loads the next scene in the background, holds it for half a second, then lets it in and waits
// for it. The two frame numbers let the test compare when the switch was allowed and when the
// routine went on.
struct Splash : Behaviour {
    std::shared_ptr<SceneLoadOperation> op;
    int allowedOn = 0, resumedOn = 0;
    std::string sceneWhenResumed;
    Routine LoadNext() {
        op = SceneManager::LoadSceneAsync(1);
        // Has to come before the first wait, or the scene could take over as soon as it is loaded.
        op->set_allowSceneActivation(false);
        while (op->progress() < 0.9f) co_await WaitForEndOfFrame();
        co_await WaitForSeconds(0.5f);
        op->set_allowSceneActivation(true);
        allowedOn = Time::frameCount();
        co_await WaitFor(op);
        resumedOn = Time::frameCount();
        sceneWhenResumed = SceneManager::GetActiveScene().name();
    }
};

TEST_F(Scenes, ARoutineAwaitsTheLoadAndTheSceneChangesOnALaterFrame) {
    SceneManager::LoadScene("Splash");
    world.Step(1);
    GameObject* host = world.Create("Splash host");
    // The routine belongs to this object, so without this line the single load would destroy the
    // host and end the routine before it could record anything.
    SceneGraph::Current().DontDestroyOnLoad(host);
    auto* splash = host->AddComponent<Splash>();
    splash->StartCoroutine(splash->LoadNext());
    // Sixty frames of 1/60 s make one second, room for the loading, the 0.5 s hold and the switch.
    world.Step(60);
    ASSERT_TRUE(splash->op && splash->op->isDone());
    EXPECT_GT(splash->allowedOn, 1);
    EXPECT_GT(splash->resumedOn, splash->allowedOn);
    EXPECT_EQ(splash->sceneWhenResumed, "Cover");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash single", "Cover single"}));
}

}  // namespace
}  // namespace engine::content_tests
