/*
 * Runs the rating prompt: Start numbers the stars and makes itself their Handler, hovers repaint
 * them, and each of the three answers is logged, acted on and closed through EndPrompt.
 */
#include "services/StarHandler.h"

#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "services/StarButton.h"
#include "ui/dialogs/MessageBox.h"

namespace game {

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::Start() {
    if (!StarRoot) return;
    int index = 0;
    for (engine::Transform* child : StarRoot->transform()->children()) {
        if (auto* star = child->gameObject()->GetComponent<StarButton>()) {
            star->ID = index;
            star->Handler = this;
        }
        // Counts children without a StarButton too, so an ID stays equal to the child's position,
        // which ShowStars uses as its index.
        ++index;
    }
}

void StarHandler::ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!StarRoot) return;
    const auto& stars = StarRoot->transform()->children();
    // An id of 2 repaints children 0, 1 and 2 and leaves later ones alone; leaving that star
    // resets the same three. The size check covers an id past the last child.
    for (int i = 0; i <= id && i < static_cast<int>(stars.size()); ++i)
        if (auto* image = stars[i]->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void StarHandler::HoverStar(int id) { ShowStars(id, SelectedSprite); }

void StarHandler::HoverExitStar(int id) { ShowStars(id, UnselectedSprite); }

void StarHandler::LogButtonClickEvent(const std::string& buttonType) {
    // With the default name, "ok" gives "rating ok tap times {0}".
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void StarHandler::EndPrompt() {
    // The level handler hears of the close first, then the enclosing box is closed, or the shared
    // one when this object has no box above it.
    if (RatemeLevelHandler* handler = RatemeLevelHandler::Instance()) handler->OnRatemeDialogClose();
    if (auto* box = gameObject()->GetComponentInParent<MessageBox>(true)) box->CloseMessageBox();
    else if (MessageBox::_instance) MessageBox::_instance->CloseMessageBox();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
    EndPrompt();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    SDKManager* hub = SDKManager::Instance();
    // Without a hub or appInfos the choice is not stored, yet the prompt still closes.
    if (hub && hub->appInfos) hub->appInfos->set_IsRatemeDisabled(true);
    EndPrompt();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    EndPrompt();
}

}  // namespace game
