/*
 * Drives a test scene from its lifecycle calls and from methods that trigger one trial each. Awake
 * may ask for an interstitial, Start logs and displays the counter, and Update moves the dot and
 * prints the time scale. The static count links the trials: LevelIndexChange sets it,
 * TestAnalytics raises it, and ShowAd reads it to choose the kind of ad.
 */
#include "dev/services/SDKDemoScene.h"

#include <charconv>

#include "flow/back/ExitGame.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsEvent.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "shell/TimeManager.h"

namespace game {

int SDKDemoScene::count = 0;

// The name test is a substring match, so "Game" also accepts a scene called "GameMenu".
void SDKDemoScene::Awake() {
    // An empty name is part of every scene name: the bench then shows one in any scene.
    if (enabled() && engine::SceneManager::GetActiveScene().name().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::Start() {
    engine::Debug::Log("SDKDemoScene -> Start ");
    // Starting from the dot's own position keeps it still until the first click.
    if (dot) targetPosition = dot->position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    if (levelIndexInputField) levelIndexInputField->set_text(std::to_string(count));
}

void SDKDemoScene::Update() {
    if (dot) {
        if (engine::Input::GetMouseButtonDown(0)) targetPosition = engine::Input::mousePosition();
        // The step is a distance per frame: at speed 30 and a frame of 0.02 seconds, at most 0.6
        // units.
        dot->set_position(engine::Vector3::MoveTowards(dot->position(), targetPosition, speed * engine::Time::deltaTime()));
    }
    if (timeScaleText) timeScaleText->text = engine::ToText(TimeManager::scale());
}

void SDKDemoScene::ShowAd() {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) return;
    // Only a count of exactly 1 asks for the house ad. The count outlives the scene, so a 1
    // entered before a load decides the ad after it.
    const auto kind = count == 1 ? SDKManager::InterstitialAdsType::InterstitialHouseAd
                                 : SDKManager::InterstitialAdsType::InterstitialAd;
    hub->ShowInterstitialAds(kind, hub->showHouseAdWhileNoInterstitialAds);
}

void SDKDemoScene::LevelIndexChange() {
    if (!levelIndexInputField) return;
    const std::string& text = levelIndexInputField->text();
    int value = 0;
    // The whole text must be a number that fits an int: "12" gives 12 and "-3" gives -3, while
    // "12a", " 5" and an empty text give 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    count = error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SDKDemoScene::LoadCoverScene() { engine::SceneManager::LoadScene(coverSceneName); }

void SDKDemoScene::LoadGameScene() { engine::SceneManager::LoadScene(gameScenName); }

void SDKDemoScene::LoadLevel(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void SDKDemoScene::Reload() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    if (!handler) return;
    engine::Ref<SDKDemoScene> self(this);
    // The callback holds its own reference and tests it, in case the component is gone when the
    // level completion reports back. It then leads through ShowWinmenuButton to the rate-me
    // dialog.
    handler->CompleteLevel(levelInputField ? levelInputField->text() : std::string(), [self] {
        if (self) self->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::Debug::Log("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance()) handler->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::set_scale(0.0f); }

void SDKDemoScene::SetTimeScaleNormal() { TimeManager::set_scale(1.0f); }

void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }

void SDKDemoScene::TestAnalytics() { TestAnalytics(levelInputField ? levelInputField->text() : std::string()); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // Raised before logging, so the first event after a count of 0 reports 1.
    ++count;
    AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

// The development host keeps its own data folder, so this never touches the game's progress.
void SDKDemoScene::DeleteAllPlayerPrefs() { engine::Prefs::DeleteAll(); }

}  // namespace game
