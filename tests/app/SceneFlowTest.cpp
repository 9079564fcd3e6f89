/*
 * Drives the game from its Cover scene with scripted taps and checks which scenes it passes
 * through. One test uses the buttons bound in the scene files, the other adds its own button whose
 * handler starts a fading change. The fixture writes the tap script, supplies the host options and
 * captures the log, which serves both as the record of loaded scenes and as the check for errors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

class SceneFlow : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptText) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the host is built from the returned options.
        std::ofstream(script) << scriptText;
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "Cover";
        o.scriptFile = script;
        return o;
    }
    ~SceneFlow() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    engine::testing::TempFolder data;
    // Built from the folder above, so it must stay declared after it.
    std::string script = data / "play.txt";
    engine::LogCapture log;
};

// The executable's run from the menu through the map choice to the garage: real content, the
// buttons bound in the scene files, a script that taps them. Both come through the loading
// scene, and nothing is logged as an error on the way.
TEST_F(SceneFlow, TheMenusPlayButtonLeadsToTheMapChoiceAndItsNextToTheGarage) {
    GameHost host(Options("# the menu's play button\n0.25 tapobject Canvas/Play\nscene SceneSelect\n0.5 tapobject Canvas/Next\n"));
    ASSERT_TRUE(host.ok());
    // Steps one frame at a time, for at most 600 frames or ten seconds, and stops as soon as the
    // scene is active. It returns the active scene's name, so a timeout shows where the run got
    // stuck.
    const auto runUntil = [&](const char* scene) {
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name() != scene; ++i) host.Run(1, 1.0 / 60.0);
        return engine::SceneManager::GetActiveScene().name();
    };
    EXPECT_EQ(runUntil("SceneSelect"), "SceneSelect");
    EXPECT_EQ(runUntil("Garage"), "Garage");
    // Loading is not a scene the run stops at, so its visit is confirmed from the log.
    for (const char* scene : {"Cover", "SceneSelect", "Loading", "Garage"})
        EXPECT_TRUE(log.Contains(std::string("Loaded scene ") + scene, engine::LogType::Log)) << scene;
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

// The same tap through a full-screen fade: a button whose handler starts a scene change.
TEST_F(SceneFlow, ABoundChangeFadesToTheGarageAndRemembersTheMenu) {
    // The script taps an object that the test itself creates below. The tap is due at 0.25 s,
    // about frame 15, so the single frame run first leaves time to add the button.
    GameHost host(Options("0.25 tapobject Canvas/Fade\n"));
    ASSERT_TRUE(host.ok());
    host.Run(1, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::RectTransform* fade = engine::RectTransform::Ensure(engine::GameObject::Create("Fade"));
    // Parented under Canvas so that the script's path Canvas/Fade finds it.
    fade->SetParent(canvas->transform(), false);
    fade->set_sizeDelta({200, 80});
    fade->set_anchoredPosition({0, -200});
    fade->gameObject()->AddComponent<engine::Image>();
    fade->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        [] { ChangeScene::StartChange("Garage", 2.0f); });

    // Two seconds of frames cover the tap and the change. The returned count must equal the number
    // asked for.
    EXPECT_EQ(host.Run(120, 1.0 / 60.0), 120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_TRUE(log.Contains("Loaded scene Garage", engine::LogType::Log));
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
