/*
 * Checks the line between the game and its development content. The first test opens a development
 * scene in a host whose options went through AddDevelopmentContent, then shows that a host without
 * that step refuses the same scene. The second points XDG_DATA_HOME at a temporary folder and
 * checks where the development host keeps its data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "dev/tools/DemoScript1.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/BuildList.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

const std::string kContent = std::string(CARPARK_SOURCE_DIR) + "/content";

class DevHost : public ::testing::Test {
protected:
    ~DevHost() override { engine::Content::SetRoot({}); }
    // AddDevelopmentContent comes last, working on options that already name the data folder and
    // start scene.
    GameHost::Options DevOptions(const std::string& scene) {
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = scene;
        AddDevelopmentContent(o);
        return o;
    }
    engine::testing::TempFolder data;
    engine::LogCapture log;
};

// The development scenes open in the development host, after every scene that ships, and the
// game's own build list names none of them.
TEST_F(DevHost, OpensADevelopmentSceneThatTheGameCannotReach) {
    auto shipped = engine::BuildList::Read(kContent + "/build.json");
    auto dev = engine::BuildList::Read(kContent + "/dev/build.json");
    ASSERT_TRUE(shipped && dev);
    // An empty development list would let the loop below pass without checking anything.
    ASSERT_GT(dev->count(), 0);
    // A negative index means the scene is not in the list.
    for (const std::string& scene : dev->scenes()) EXPECT_LT(shipped->IndexOf(scene), 0) << scene;
    {
        // The inner scope ends this host before the second one is made below.
        GameHost host(DevOptions("ToolsDemo"));
        ASSERT_TRUE(host.ok());
        host.Run(2, 1.0 / 60.0);
        engine::Scene active = engine::SceneManager::GetActiveScene();
        EXPECT_EQ(active.name(), "ToolsDemo");
        // Development scenes are numbered on from the shipped ones: with 10 shipped scenes, the
        // development scene at index 2 would get 12.
        EXPECT_EQ(active.buildIndex(), shipped->count() + dev->IndexOf("ToolsDemo"));
        // The demonstration component ran its search on its first frame (the inactive box left out).
        auto* demo = engine::GameObject::Find("Demo")->GetComponent<DemoScript1>();
        ASSERT_TRUE(demo);
        ASSERT_EQ(demo->list.size(), 1u);
        EXPECT_EQ(demo->current.get(), demo->list[0].get());
        EXPECT_EQ(demo->current->gameObject()->name(), "Box");
    }
    // Checked before the second host starts, because its refusal logs an error on purpose. The
    // front() call runs only on failure, when the list is not empty.
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Messages(engine::LogType::Error).front();

    GameHost::Options game = test_support::ShippedGame(data);
    game.startScene = "ToolsDemo";
    GameHost host(game);
    EXPECT_FALSE(host.ok());
    EXPECT_TRUE(log.Contains("Cannot load scene \"ToolsDemo\": it is not in the build list", engine::LogType::Error));
}

// Without --data-dir the development host saves beside the game's data folder, never in it.
TEST_F(DevHost, KeepsItsDataInAFolderOfItsOwn) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. After that, saved only
    // tells whether the variable was set.
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    {
        GameHost::Options o;
        o.contentDir = kContent;
        o.startScene = "ToolsDemo";
        AddDevelopmentContent(o);
        GameHost host(o);
        EXPECT_TRUE(host.ok());
        const std::string folder = engine::Application::persistentDataPath();
        // The default path is asked for while the variable still points at the temporary folder,
        // so both sides are built on it.
        EXPECT_EQ(folder, engine::Application::DefaultPersistentDataPath() + "-dev");
        EXPECT_EQ(std::filesystem::path(folder).parent_path(), data.path());
    }
    // The environment belongs to the whole process, so later tests would see the change. An unset
    // variable is unset again, not left empty.
    if (saved) ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace game
