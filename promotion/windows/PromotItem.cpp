/*
 * Runs the show, wait and rotate cycle of a house window. CheckInfoState asks the subclass for a
 * game, fills the views or clears them, and restarts the countdown. Update calls it again while
 * waiting or when the time runs out.
 */
#include "promotion/windows/PromotItem.h"

#include "platform/runtime/Time.h"
#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

PromotSystemManagers* PromotItem::Manager() { return PromotSystemManagers::_instance.get(); }

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) {
        DisplayInfo(GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr));
        waitToShow = false;
    } else {
        waitToShow = true;
        DisplayInfo(nullptr);
    }
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    if (itemRoot && itemRoot->activeSelf() != ready) itemRoot->SetActive(ready);
}

void PromotItem::DisplayInfo(const GamePtr& game) {
    auto show = [&game](PromotDetailFillItem* view) {
        if (!view) return;
        if (!game) {
            view->ClearInfo();
            return;
        }
        view->FillInfo(game);
        view->SendDisplayedPromotEvent(true);
    };
    show(detailItem.get());
    for (const auto& view : additionDetailItems) show(view.get());
}

void PromotItem::Hide(engine::Behaviour* window) {
    if (window) window->gameObject()->SetActive(false);
}

void PromotItem::Destroy(WindowField& field) {
    if (field) engine::Object::Destroy(field->gameObject());
    // Emptied so that the next Display makes a new window instead of reusing the destroyed one.
    field = nullptr;
}

void PromotItem::Update() {
    // The waiting check works even with an interval of 0 or less, which switches off only the
    // timed rotation.
    if (waitToShow && engine::Time::frameCount() % 30 == 0) {
        CheckInfoState();
    } else if (updateBanenrTimeInterval > 0.0f) {
        if (updateBanenrTimeLeft <= 0.0f) CheckInfoState();
        else updateBanenrTimeLeft -= engine::Time::unscaledDeltaTime();
    }
}

}  // namespace game::PromotSystem
