/*
 * Shows and hides one house-ad panel, reached through a static reference that Awake sets. The
 * static Show hands its request to that panel, which asks SDKManager for a preloaded sprite and
 * link, then either opens itself or gives way to the more-games page. A later click uses the link
 * held since that request, and closing runs the callback stored with it. Methods that switch the
 * root also clear initHide, so a Start that runs after them leaves the panel as they set it.
 */
#include "services/InterstitalHouseAdPanel.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "services/MoreGameButton.h"
#include "services/SDKManager.h"

namespace game {

namespace {
std::string Now() { return engine::ToText(engine::Time::time()); }
}  // namespace

engine::Ref<InterstitalHouseAdPanel> InterstitalHouseAdPanel::instance;

void InterstitalHouseAdPanel::Awake() { instance = this; }

void InterstitalHouseAdPanel::Start() {
    // A Show or TogglePanel that comes before Start has already cleared initHide; without this
    // test Start would hide the panel just opened.
    if (!initHide) return;
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
}

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance.get();
    if (!panel) {
        engine::Debug::LogError("Null InterstitalHouseAdPanel" + Now());
        return;
    }
    // An empty key word leaves the panel's own one in place; a non-empty one replaces it for later
    // events too.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready) {
        if (engine::Image* image = newGamePanelImage.get()) {
            image->sprite = newGamePanelImageSprite;
            if (setNativeSize) image->SetNativeSize();
        }
    } else if (showMoreGamesWhileNoReady) {
        // Leaves before the panel is touched: the root, the item lists and initHide stay as they
        // were, and no panel event is logged.
        MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    // Both lists follow the same flag in opposite directions, so a panel reused after a not-ready
    // show does not keep the old look.
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    initHide = false;
    ToggleOjectActive(itemRoot.get(), true);
    AnalyticsEvent::CheckLogEvent(sendAnalyticsEvnet, [&] {
        // The parts are joined without separators: key word "Menu" with a ready ad and link "L"
        // gives "Menuready:TrueGameLink:L".
        LogItemClickEvent("HouseAdNewsPanel", analyticsKeyWord + "ready:" + (ready ? "True" : "False") + "GameLink:" +
                                                  newGamePanelGameLink);
    });
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), flag);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    AnalyticsEvent::CheckLogEvent(sendAnalyticsEvnet, [&] {
        LogItemClickEvent("HouseAdNewsPanel", analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    });
    // The click event comes before this test, so a click without a link can still be logged.
    if (newGamePanelGameLink.empty()) {
        engine::Debug::Log("New Game Panel Game Link : is empty . Should not have this event --> Time " + Now());
        return;
    }
    engine::Debug::Log("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + Now());
    engine::Application::OpenURL(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
    // The root is hidden first, so the callback finds the panel already closed; an empty callback
    // is skipped.
    if (onCloseCallback) onCloseCallback();
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    // Skips null items, and calls SetActive only when the item's own active flag would change.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items) ToggleOjectActive(item.get(), flag);
}

}  // namespace game
