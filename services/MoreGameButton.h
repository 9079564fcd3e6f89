#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/IPointerUpHandler.h"
#include "promotion/MoreGameDialogType.h"

namespace game {

// A more-games button with two looks: one while promotion has games to show, the other (the
// publisher's page) while it has none. Every click goes through the ad hub, which picks the
// page to open, so the button sits beside the hub rather than with the promotion classes.
class MoreGameButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;
    bool showPublisherPage = false;
    std::string analyticsKeyWord;
    engine::Ref<engine::GameObject> promotStateObject;
    engine::Ref<engine::GameObject> unPromotStateObject;
    bool currentPromotFlag = false;

    // Also called by the exit dialog and the ad placements.
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWord);

    void FreshPromotState();
    void SetStateObject();

    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Start() override { FreshPromotState(); }
    void Update() override { FreshPromotState(); }
};

}  // namespace game
