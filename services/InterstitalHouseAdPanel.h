#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "services/AnalyticsEvent.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The "new game" panel: a preloaded house interstitial with its store link, or, while none is
// ready, the more-games list (or the panel's not-ready look).
class InterstitalHouseAdPanel : public AnalyticsEvent {
public:
    // The panel made last; it reads as empty once that panel is gone.
    static engine::Ref<InterstitalHouseAdPanel> instance;

    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::Image> newGamePanelImage;
    std::shared_ptr<engine::Sprite> newGamePanelImageSprite;
    bool setNativeSize = true;
    std::string newGamePanelGameLink;
    std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;
    std::function<void()> onCloseCallback;
    bool initHide = true;

    static void Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                     bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                           bool showPublisherPage);
    void TogglePanel(bool flag);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);

    void Awake() override;
    void Start() override;
};

}  // namespace game
