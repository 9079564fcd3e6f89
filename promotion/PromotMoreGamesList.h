#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "promotion/ResourceReadyConfig.h"
#include "shell/TimeFreezer.h"

namespace game {

// The more-games list dialog, kept across scene loads. The splash prepares it with a wait
// window and shows it when it becomes ready in time; the ad hub shows it in place of an
// interstitial and as the more-games page. Closing runs exactly one of the two callbacks, once.
class PromotMoreGamesList : public engine::Behaviour {
public:
    static engine::Ref<PromotMoreGamesList> instance;
    // Latched the first time the dialog is ready in a run; cleared when no promoted list is held.
    static bool cachePreReadyToShow;
    // Warm-up, in seconds, before outside reads may test readiness.
    static float minWaitForInit;

    std::vector<engine::Ref<engine::Text>> gameTitles;
    engine::Ref<engine::GameObject> rootItem;
    engine::Ref<TimeFreezer> timeFreezer;
    bool destroyToClose = true;
    float hideItemDelay = 0.5f;
    bool waitForOtherAction = true;
    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    bool _readyToShow = false;
    // One entry per waiting caller (the splash, the ad hub), kept in step: a close runs each
    // caller's matching callback once, so a second caller cannot take the first one's away.
    std::vector<std::function<void()>> _showSuccessCallback;
    std::vector<std::function<void()>> _showFailCallback;
    // Readiness also waits for downloads: the list of the canvas's orientation says which.
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    // Made from the template "PromotMoreGamesList" whenever none exists.
    static PromotMoreGamesList* Instance();

    bool readyToShow();
    void set_readyToShow(bool value);
    bool InShowingPromotMoregameList() const;

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeout);
    void ShowAndCheck(std::function<void()> success, std::function<void()> fail, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(std::function<void()> success, std::function<void()> fail) {
        ShowAndCheck(std::move(success), std::move(fail), false);
    }
    void ShowAndCheckRightNow(std::function<void()> success, std::function<void()> fail) {
        ShowAndCheck(std::move(success), std::move(fail), true);
    }
    void DisplayGameList();
    void CloseGameList();
    void HideItems();

    static float TimeValue();
    // True while warming up; each call uses up one frame's time.
    static bool CheckWaitTime();
    void CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;

    void Start() override;
    void Update() override;
};

}  // namespace game
