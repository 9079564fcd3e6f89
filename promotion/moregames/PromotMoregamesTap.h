#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/moregames/PromotMoregameTapButton.h"

namespace game::PromotSystem {

// One tab of the more-games window, as the window's scene data lists it: its button, its page
// and the list on that page. The index orders the tabs and so decides which way pages slide.
struct PromotMoregamesTap {
    int tapIndex = -1;
    // The page is deactivated while hidden.
    bool disactiveInHide = true;
    engine::Ref<PromotMoregameTapButton> tapButton;
    engine::Ref<engine::RectTransform> tapWindow;
    engine::Ref<PromotScrollList> scrollList;

    void CaculateScrollContentSize() const {
        if (scrollList) scrollList->CaculateScrollContentSize();
    }
    void SetButtonStateView(bool flag) const {
        if (tapButton) tapButton->SetButtonStateView(flag);
    }
    // The first tab with that button, or nothing.
    static const PromotMoregamesTap* GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                    const PromotMoregameTapButton* tapButton) {
        for (const auto& tap : taps)
            if (tap.tapButton.get() == tapButton) return &tap;
        return nullptr;
    }
    bool operator==(const PromotMoregamesTap&) const = default;
};

}  // namespace game::PromotSystem
