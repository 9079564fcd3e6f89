/*
 * Runs the more-games dialog from preparation to close. InitWithCheckTimeout opens a wait window
 * and holds the dialog back; ShowAndCheck queues the callbacks and lifts the hold. Update then
 * shows the dialog once it is ready, or closes it as failed when the window has run out.
 * CloseGameList runs the queued callbacks that match the outcome and hides the dialog.
 */
#include "promotion/PromotMoreGamesList.h"

#include <algorithm>
#include <exception>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "shell/TemplateInstance.h"

namespace game {

using PromotSystem::PromotSystemManagers;

engine::Ref<PromotMoreGamesList> PromotMoreGamesList::instance;
bool PromotMoreGamesList::cachePreReadyToShow = false;
float PromotMoreGamesList::minWaitForInit = 2.0f;

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (instance) return instance.get();
    auto* list = InstantiateTemplateRoot<PromotMoreGamesList>("PromotMoreGamesList", "PromotMoreGamesList", "list");
    if (!list) return nullptr;
    instance = list;
    engine::SceneGraph::Current().DontDestroyOnLoad(list->gameObject());
    list->gameObject()->set_name("PromotMoreGamesList");
    return list;
}

// A dialog already marked ready skips the warm-up, so such a read uses up none of it.
bool PromotMoreGamesList::readyToShow() {
    if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

void PromotMoreGamesList::set_readyToShow(bool value) {
    _readyToShow = value;
    if (value) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return gameObject()->activeSelf() && rootItem && rootItem->activeSelf();
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeout) {
    currentMaxTimeout = maxTimeout;
    // A timeout of zero or less opens no window, and the object is then left inactive.
    inCheckShowTimeoutCondition = maxTimeout > 0.0f;
    startCheckTime = TimeValue();
    CheckGameListReadyToShow();
    waitForOtherAction = true;
    if (rootItem) rootItem->SetActive(false);
    gameObject()->SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> success, std::function<void()> fail, bool forceTimeOut) {
    // Both are queued even when one is empty, which keeps the two lists the same length.
    if (success || fail) {
        _showSuccessCallback.push_back(std::move(success));
        _showFailCallback.push_back(std::move(fail));
    }
    const bool ready = readyToShow();
    waitForOtherAction = false;
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (!ready) {
        if (rootItem) rootItem->SetActive(false);
        // While the window is open the object stays active with its root hidden, so Update can go
        // on checking. With no window left, the close below runs the fail callbacks at once.
        gameObject()->SetActive(inCheckShowTimeoutCondition);
        if (!inCheckShowTimeoutCondition) CloseGameList();
        return;
    }
    // Only activates the object; the next Update finds the hold lifted and calls DisplayGameList.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void PromotMoreGamesList::DisplayGameList() {
    set_readyToShow(true);
    if (rootItem) rootItem->SetActive(true);
    gameObject()->SetActive(true);
}

void PromotMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    const bool ready = _readyToShow;
    // The callbacks are moved out and both lists emptied before any runs, so one that queues new
    // callbacks does not disturb this loop.
    std::vector<std::function<void()>> callbacks = ready ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    _showSuccessCallback.clear();
    _showFailCallback.clear();
    for (const auto& callback : callbacks) {
        if (!callback) continue;
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(" Close Game List") + (ready ? " Success" : " Fail ") +
                                    " Callback Exception : " + e.what());
        }
    }
    // Holds Update back, or it would show the dialog again during the hide delay.
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    if (ready && hideItemDelay > 0.0f) {
        engine::Tweens::DelayedCall(hideItemDelay, [self = engine::Ref<PromotMoreGamesList>(this)] {
            if (self) self->HideItems();
        }).SetUpdate(engine::UpdateType::Real).SetLink(this);
    } else {
        HideItems();
    }
}

// A close that was not ready keeps the object for a later try, even with destroyToClose set. After
// a ready close the delay is zero, so a kept dialog hides at once next time.
void PromotMoreGamesList::HideItems() {
    if (_readyToShow) hideItemDelay = 0.0f;
    if (rootItem) rootItem->SetActive(false);
    if (destroyToClose && _readyToShow) engine::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}

float PromotMoreGamesList::TimeValue() { return engine::Time::realtimeSinceStartup(); }

// Zero still counts as warming up: from 2.0 with frames of 0.5 s, five calls return true and the
// sixth returns false.
bool PromotMoreGamesList::CheckWaitTime() {
    if (minWaitForInit >= 0.0f) {
        minWaitForInit -= engine::Time::unscaledDeltaTime();
        return true;
    }
    return false;
}

void PromotMoreGamesList::CheckGameListReadyToShow() {
    bool ready = false;
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (manager && manager->hasLoadPromotGameList()) {
        // Once the latch is set, the resource check is skipped for as long as a promoted list is
        // held.
        ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
    } else {
        cachePreReadyToShow = false;
    }
    set_readyToShow(ready);
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
    if (!requireResourceReady) return true;
    const engine::ScreenOrientation orientation = PromotSystem::PromotCanvasOrientation::screenOrientation();
    const bool landscape = orientation == engine::ScreenOrientation::LandscapeLeft ||
                           orientation == engine::ScreenOrientation::LandscapeRight;
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager) return false;
    for (const ResourceReadyConfig& config : landscape ? landscapeResourceReadyConfig : portraitResourceReadyConfig) {
        if (config.gameCount <= 0 || config.resourceTypes.empty()) continue;
        // Capped at the games there are: with gameCount 6 and 4 promoted games, 4 are asked for.
        const int count = std::min(config.gameCount, manager->promotGamesCount());
        if (!manager->IsPromotResourceReady(count, config.resourceTypes)) return false;
    }
    return true;
}

void PromotMoreGamesList::Start() {
    const std::string product = engine::Application::productName();
    for (auto& title : gameTitles)
        if (title) title->text = product;
}

void PromotMoreGamesList::Update() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = TimeValue();
        // With a start at 5 s and a timeout of 10 s, the window closes once the clock passes 15 s.
        if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout) inCheckShowTimeoutCondition = false;
        else return;
    }
    if (waitForOtherAction) return;
    if (!_readyToShow) CloseGameList();
    else if (!rootItem || !rootItem->activeSelf()) DisplayGameList();
}

}  // namespace game
