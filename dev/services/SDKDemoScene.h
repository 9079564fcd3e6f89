#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/core/Ref.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The scene-flow and analytics bench of the development scenes: an interstitial as the game
// scene opens, direct scene loads, the rate-me flow, time freezing and test events.
class SDKDemoScene : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> dot;
    float speed = 30.0f;
    engine::Vector3 targetPosition;
    std::string coverSceneName;
    std::string gameScenName;
    // A test counter kept across scene loads.
    static int count;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::InputField> levelIndexInputField;
    engine::Ref<engine::Text> timeScaleText;

    void ShowAd();
    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(const std::string& sceneName);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    void DeleteAllPlayerPrefs();

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
