/*
 * Starts the complete game host on shipped or hand-written content and checks start-up, saving,
 * scripted input, sound, scene fading and failure handling. Options are built on a temporary data
 * folder, the host is constructed, and Run advances it by a given number of frames. Faults in the
 * options show in ok() straight after construction, while a scene that cannot be read shows only
 * once a frame has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameHost.h"
#include "app/GameTypes.h"
#include "shell/scenes/Loading.h"
#include "ui/dialogs/FadeEffect.h"
#include "platform/testing/World.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

class Host : public ::testing::Test {
protected:
    // Hosts made from these options within one test share the same data folder, which is how a
    // second host can find what the first one saved.
    GameHost::Options Options() {
        GameHost::Options o = test_support::ShippedGame(data);
        return o;
    }
    ~Host() override { engine::Content::SetRoot({}); }
    engine::testing::TempFolder data;
    engine::LogCapture log;
};

TEST_F(Host, StartsInTheFirstSceneAndKeepsProgressInTheDataFolder) {
    {
        GameHost host(Options());
        ASSERT_TRUE(host.ok());
        host.Run(2, 1.0 / 60.0);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
        engine::Prefs::SetInt("coins", 7);
        auto* store = dynamic_cast<engine::SqlitePrefStore*>(&engine::Prefs::Current());
        ASSERT_TRUE(store);
        // The frame loop holds the change until the end of the frame, then commits it.
        EXPECT_TRUE(store->HasPendingChanges());
        host.Run(1, 1.0 / 60.0);
        EXPECT_FALSE(store->HasPendingChanges());
        // No frame runs after this change, so only the host's destruction at the end of the scope
        // can save it.
        engine::Prefs::SetInt("car", 2);
    }
    // Quitting saved what the last frame left pending, and a last good copy of it.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs" / "prefs.db.last-good"));
    // No frame is run here: the saved values must be readable as soon as the host is constructed.
    GameHost again(Options());
    EXPECT_EQ(engine::Prefs::GetInt("coins"), 7);
    EXPECT_EQ(engine::Prefs::GetInt("car"), 2);
}

TEST_F(Host, AChosenSceneAndAScriptDriveTheRun) {
    std::string script = data / "run.txt";
    std::ofstream(script) << "0.05 key Space down\n0.1 key Space up\n";
    GameHost::Options o = Options();
    o.startScene = "Cover";
    o.scriptFile = script;
    GameHost host(o);
    ASSERT_TRUE(host.ok());
    bool sawSpace = false;
    // The key is held from 0.05 s to 0.1 s while the loop covers 0.2 s, so it has to be polled
    // after each frame; a single look at the end would find it released.
    for (int i = 0; i < 12; ++i) {
        host.Run(1, 1.0 / 60.0);
        sawSpace |= engine::Input::GetKey(engine::KeyCode::Space);
    }
    EXPECT_TRUE(sawSpace);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");
    EXPECT_TRUE(log.Contains("Loaded scene Cover", engine::LogType::Log));
}

TEST_F(Host, TheMenuHasTheGamesSoundsAndMusic) {
    GameHost::Options o = Options();
    o.startScene = "Cover";
    GameHost host(o);
    host.Run(1, 1.0 / 60.0);
    engine::AudioManager* audio = engine::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    for (const char* name : {"Menu_Click01", "Buy", "Paint", "WheelUpdate", "upgrade", "Ride", "Water_OceanLoop"})
        EXPECT_TRUE(audio->HasSoundGroup(name)) << name;
    engine::AudioManager::StartPlaylist("Cover");
    EXPECT_EQ(engine::AudioManager::currentPlaylistName(), "Cover");
    EXPECT_TRUE(engine::AudioManager::PlaySound("Buy").soundPlayed);
    for (const auto& e : log.Messages(engine::LogType::Error)) ADD_FAILURE() << e;
}

// The loading scene's plain mode leaves through the game's fader in every host, and
// registering the types alone does not join them.
TEST_F(Host, TheHostJoinsTheLoadingSceneToTheFader) {
    {
        engine::testing::World bare;
        RegisterGameTypes(bare.engine().types());
        // The hook is static, so this also requires hosts from earlier tests in the same process
        // to have left it empty.
        EXPECT_FALSE(Loading::fadeToScene);
    }
    GameHost::Options o = Options();
    o.startScene = "Cover";
    GameHost host(o);
    host.Run(1, 1.0 / 60.0);
    ASSERT_TRUE(Loading::fadeToScene);
    EXPECT_TRUE(Loading::fadeToScene("Garage", 0.5f, 0.2f));
    EXPECT_TRUE(FadeEffect::single);
    // The two fade times add up to 0.7 s, and 60 frames give the change of scene a full second.
    host.Run(60, 1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    for (const auto& e : test_support::ErrorsOfAnOfflineRun(log)) ADD_FAILURE() << e;
}

TEST_F(Host, AnUnknownSceneOrABadScriptFailsStartUp) {
    GameHost::Options o = Options();
    o.startScene = "Nowhere";
    EXPECT_FALSE(GameHost(o).ok());
    o = Options();
    o.scriptFile = data / "missing.txt";
    // The script file was never written, so the host has to refuse it at construction.
    EXPECT_FALSE(GameHost(o).ok());
    // A script waiting for a scene the game does not have.
    std::ofstream(data / "typo.txt") << "scene Cover\n1.0 key Space down\nscene Garaje\n0.5 key Space up\n";
    o = Options();
    o.scriptFile = data / "typo.txt";
    EXPECT_FALSE(GameHost(o).ok());
    EXPECT_TRUE(log.Contains("typo.txt: line 3: scene \"Garaje\" is not in the build list", engine::LogType::Error));
}

TEST_F(Host, AListedStartSceneThatCannotBeLoadedStopsTheRun) {
    // A content folder whose only scene is listed but refused by the reader.
    const std::filesystem::path content = data.path() / "content";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "build.json") << R"({"scenes": ["Broken"]})";
    // The JSON breaks off after a comma: the file exists and its name is listed, but it cannot be
    // parsed.
    std::ofstream(content / "scenes" / "Broken.json") << R"({"objects": [{"name": "A", )";
    GameHost::Options o = Options();
    o.contentDir = content.string();
    o.dataDir = (data.path() / "save").string();
    GameHost host(o);
    // Construction accepts the scene because it is listed; the broken file is met in the first
    // frame. Run therefore returns 1 of the 100 frames, and ok() turns false only afterwards.
    EXPECT_TRUE(host.ok());
    EXPECT_EQ(host.Run(100, 1.0 / 60.0), 1);
    EXPECT_FALSE(host.ok());
    EXPECT_TRUE(log.Contains("The start scene could not be loaded", engine::LogType::Error));
}

}  // namespace
}  // namespace game
