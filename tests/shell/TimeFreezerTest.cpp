/*
 * Checks when a TimeFreezer takes and gives back its lock on the TimeManager. Waking the object
 * takes the lock if alwaysFreeze is set or a keyword matches the active scene, and disabling it
 * may release it. The scene and the fields therefore have to be in place before the object is
 * activated. The tests read the result as the manager's lock count, and also check that releasing
 * alone brings no manager into being.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/World.h"
#include "shell/ShellTypes.h"
#include "shell/TimeFreezer.h"
#include "shell/TimeManager.h"

namespace game {
namespace {

using engine::GameObject;

class Freezer : public ::testing::Test {
protected:
    // Has to run before AddFreezer, since the freezer compares its keywords with the active scene
    // as it wakes.
    static void EnterScene(const std::string& name) {
        auto& graph = engine::SceneGraph::Current();
        graph.SetActiveScene(graph.CreateScene(name));
    }

    // Fields are set before the object wakes, as scene content does.
    static TimeFreezer* AddFreezer(std::vector<std::string> keywords, bool alwaysFreeze = false, bool alwaysUnFreeze = false) {
        GameObject* go = GameObject::Create("freezer");
        // Adding the component to an active object would wake it at once, with empty keywords and
        // both flags false.
        go->SetActive(false);
        auto* f = go->AddComponent<TimeFreezer>();
        f->freezeTimeSceneKeywords = std::move(keywords);
        f->alwaysFreeze = alwaysFreeze;
        f->alwaysUnFreeze = alwaysUnFreeze;
        go->SetActive(true);
        return f;
    }

    // Reads through UnSafeInstance, which does not create a manager, so counting cannot spoil the
    // tests that expect none. No manager counts as 0 locks.
    static int Locks() {
        TimeManager* tm = TimeManager::UnSafeInstance();
        return tm ? tm->lockTimeFreezeItemsCount() : 0;
    }

    engine::testing::World world;
};

TEST_F(Freezer, SceneKeywordsMatchTheActiveSceneIgnoringCase) {
    struct Case {
        const char* scene;
        std::vector<std::string> keywords;
        bool locks;
    };
    // A keyword matches as part of the scene name, and one match in the list is enough: "GAR"
    // finds "Garage" although "shop" does not. An empty list matches nothing.
    const std::vector<Case> cases{
        {"MainMenu", {"menu"}, true},
        {"ingame", {"menu"}, false},
        {"Garage", {"shop", "GAR"}, true},
        {"MainMenu", {}, false},
    };
    for (const Case& c : cases) {
        engine::testing::World fresh;
        EnterScene(c.scene);
        TimeFreezer* f = AddFreezer(c.keywords);
        EXPECT_EQ(Locks(), c.locks ? 1 : 0) << c.scene;
        f->gameObject()->SetActive(false);
        EXPECT_EQ(Locks(), 0) << c.scene << ": a matching keyword releases on disable too";
        // Without a match, neither waking nor disabling may have created the manager.
        if (!c.locks) {
            EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr) << c.scene;
        }
    }
}

// With alwaysFreeze alone the lock stays at 1 after the object is disabled; alwaysUnFreeze brings
// it to 0. The keyword list is empty, so the flag is the only cause of the lock.
TEST_F(Freezer, AlwaysFreezeOutlivesDisableUnlessAlwaysUnFreeze) {
    for (bool alwaysUnFreeze : {false, true}) {
        engine::testing::World fresh;
        TimeFreezer* f = AddFreezer({}, true, alwaysUnFreeze);
        ASSERT_EQ(Locks(), 1);
        f->gameObject()->SetActive(false);
        EXPECT_EQ(Locks(), alwaysUnFreeze ? 0 : 1) << "alwaysUnFreeze=" << alwaysUnFreeze;
    }
}

TEST_F(Freezer, UnFreezeBeforeAnyUseCreatesNoManager) {
    TimeFreezer* f = AddFreezer({});
    f->UnFreezeTime();
    f->UnFreezeTime(world.Create("other"));
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    // Searches the objects as well, in case a manager exists without being the current instance.
    EXPECT_EQ(GameObject::FindObjectOfType<TimeManager>(true), nullptr);
}

// Drives the freezer the way content does: component, field and method are each reached by name or
// text. The types must be registered before they can be found.
TEST_F(Freezer, RegisteredFieldsCarryTheGameTypeTexts) {
    auto& types = world.engine().types();
    RegisterShellTypes(types);
    const engine::TypeInfo* info = types.Find("TimeFreezer");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FindField("alwaysFreeze")->typeText, "System.Boolean");
    EXPECT_EQ(types.Find("TimeManager")->FindField("preTimeScale")->typeText, "System.Single");

    GameObject* go = world.Create("freezer");
    // Kept inactive until the field is set from text, because the flag is read on waking.
    go->SetActive(false);
    auto* f = static_cast<TimeFreezer*>(go->AddComponent("TimeFreezer"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(info->FindField("alwaysFreeze")->SetFromText(*f, "True"));
    go->SetActive(true);
    EXPECT_EQ(Locks(), 1);
    go->SendMessage("UnFreezeTime");
    EXPECT_EQ(Locks(), 0);
}

}  // namespace
}  // namespace game
