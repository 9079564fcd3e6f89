#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "promotion/moregames/PromotMoregamesTap.h"

namespace game::PromotSystem {

// The full-screen more-games window: a row of tab buttons over a stack of pages. A switch
// slides the old page out to one side and the new one in from the other, the direction
// following the tabs' order. Slides run on unscaled time so the window works while the game
// clock is frozen.
class PromotMoregames : public engine::Behaviour {
public:
    // A slide under way, with what it must leave behind should it be stopped from outside
    // (a tween clear at a scene change never completes it).
    struct RunningSlide {
        engine::Tween tween;
        engine::Ref<engine::RectTransform> page;
        engine::Vector2 end;
        bool deactivateAtEnd = false;
    };

    bool destroyToClose = true;
    engine::Ease hideTweenType = engine::Ease::InOutQuad;
    engine::Ease showTweenType = engine::Ease::InOutQuad;
    float tweenDuration = 0.3f;
    engine::Ref<engine::RectTransform> leftSideHideTransform;
    engine::Ref<engine::RectTransform> centerShowTransform;
    engine::Ref<engine::RectTransform> rightSideHideTransform;
    std::vector<RunningSlide> inTweeningTweens;
    // An empty record until the first switch: no button, no page.
    PromotMoregamesTap currentTap;
    std::vector<PromotMoregamesTap> taps;

    // Read at each use, so moving a marker moves the ends of the slides.
    engine::Vector2 leftSideHidePosition() const;
    engine::Vector2 centerShowPosition() const;
    engine::Vector2 rightSideHidePosition() const;

    void InitTapWindows();
    void InitTapWindows(const PromotMoregamesTap* initTap);
    void ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween);
    void OnTapClick(PromotMoregameTapButton* button);
    // Ends every running slide at once, its end position and deactivation applied.
    void FinishWindowTweening();
    // Starts one slide and adds it to `tweens`; it removes itself when it completes. Link the
    // returned tween to the owner of `tweens`, which must outlive the slide.
    static engine::Tween TweenTap(std::vector<RunningSlide>& tweens, const PromotMoregamesTap* tap,
                                  engine::Vector2 startPosition, engine::Vector2 endPosition, float duration,
                                  engine::Ease ease, bool disactiveInEnd);
    void Close();
    void CaculateScrollContentSize();

    void Start() override { InitTapWindows(); }

private:
    void Slide(const PromotMoregamesTap* tap, engine::Vector2 from, engine::Vector2 to, engine::Ease ease,
               bool deactivate);
    // Parks a page at the left hidden place, hiding it when its tab says so.
    void HidePage(const PromotMoregamesTap& tap);
};

}  // namespace game::PromotSystem
