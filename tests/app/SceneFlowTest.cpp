#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestInput.h"
#include "shell/scenes/ChangeScene.h"

namespace game {
namespace {

// The game from the menu to the garage as the executable runs it: real content, the start
// scene chosen, a script tapping the menu's play button. The button and its handler stand in
// for the menu screen, which is not content yet.
TEST(SceneFlow, AScriptedTapOnTheMenuChangesToTheGarage) {
    engine::testing::TempFolder data;
    engine::LogCapture log;
    const std::string script = data / "play.txt";
    std::ofstream(script) << "# the menu's play button\n0.25 tapobject Canvas/Play\n";
    GameHost::Options o;
    o.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
    o.dataDir = data.path().string();
    o.startScene = "Cover";
    o.scriptFile = script;
    GameHost host(o);
    ASSERT_TRUE(host.ok());
    host.Run(1, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");

    engine::ScriptedInput::SetObjectTapHandler(
        [](std::string_view path) { return engine::UiTestInput::Tap(engine::GameObject::Find(path)); });
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* play = engine::RectTransform::Ensure(engine::GameObject::Create("Play"));
    play->SetParent(canvas->transform(), false);
    play->set_sizeDelta({200, 80});
    play->gameObject()->AddComponent<engine::Image>();
    play->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        [] { ChangeScene::StartChange("Garage", 2.0f); });

    EXPECT_EQ(host.Run(120, 1.0 / 60.0), 120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    EXPECT_TRUE(log.Contains("Loaded scene Cover", engine::LogType::Log));
    EXPECT_TRUE(log.Contains("Loaded scene Garage", engine::LogType::Log));
    EXPECT_EQ(ChangeScene::lastSceneName, "Cover");
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);
    for (const auto& e : log.Messages(engine::LogType::Error)) ADD_FAILURE() << e;
    engine::Content::SetRoot({});
    ChangeScene::lastSceneName.clear();
}

}  // namespace
}  // namespace game
