/*
 * Start-up and tab clicks both end in ChangeToTap with a pointer into `taps`. It compares the
 * wanted record with currentTap, settles slides that are still running, then either places the two
 * pages at once or starts a slide for each. Running slides are kept in inTweeningTweens: each
 * removes itself on completion, and FinishWindowTweening clears the rest before new ones begin.
 * The hidden and shown positions come from three marker transforms.
 */
#include "promotion/moregames/PromotMoregames.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {

using engine::RectTransform;
using engine::Vector2;

namespace {

// An unset marker yields a default Vector2 instead of a null access.
Vector2 PlaceOf(const engine::Ref<RectTransform>& marker) { return marker ? marker->anchoredPosition() : Vector2(); }

}  // namespace

Vector2 PromotMoregames::leftSideHidePosition() const { return PlaceOf(leftSideHideTransform); }
Vector2 PromotMoregames::centerShowPosition() const { return PlaceOf(centerShowTransform); }
Vector2 PromotMoregames::rightSideHidePosition() const { return PlaceOf(rightSideHideTransform); }

void PromotMoregames::InitTapWindows() {
    if (taps.empty()) {
        PromotDebug::LogError("Error Tap Window Count", gameObject());
        return;
    }
    // A tab already chosen is kept, otherwise the first one opens. If the chosen button is no
    // longer in `taps`, the lookup gives null: every page is then hidden and ChangeToTap returns
    // at once.
    const PromotMoregamesTap* first = currentTap.tapButton ? PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton.get())
                                                           : &taps.front();
    InitTapWindows(first);
}

void PromotMoregames::HidePage(const PromotMoregamesTap& tap) {
    if (!tap.tapWindow) return;
    tap.tapWindow->set_anchoredPosition(leftSideHidePosition());
    if (tap.disactiveInHide && tap.tapWindow->gameObject()->activeSelf()) tap.tapWindow->gameObject()->SetActive(false);
}

void PromotMoregames::InitTapWindows(const PromotMoregamesTap* initTap) {
    // Tabs are told apart by address, so initTap has to point into `taps`; an equal copy held
    // elsewhere would not be recognised.
    for (const auto& tap : taps)
        if (&tap != initTap) HidePage(tap);
    ChangeToTap(initTap, true);
}

void PromotMoregames::ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween) {
    if (!nextTap) return;
    // Copied: `nextTap` points into `taps`, and the record of the tab shown is kept apart.
    const PromotMoregamesTap next = *nextTap;
    // Done before the equality test, so choosing the tab already shown still recalculates its
    // list.
    next.CaculateScrollContentSize();
    const PromotMoregamesTap previous = currentTap;
    // In editor mode currentTap keeps its old value, so the switch is not recorded there.
    if (!engine::SceneGraph::Current().editorMode()) currentTap = next;
    if (next == previous) return;
    for (const auto& tap : taps) tap.SetButtonStateView(tap == next);
    // Must come before the page is activated. Going from A to B and back to A within the slide
    // time, A's outgoing slide is still pending; finishing it here may deactivate A, and the
    // activation below then turns A on again. Later, it would switch off the page being shown.
    FinishWindowTweening();
    if (next.tapWindow) {
        next.tapWindow->transform()->SetAsLastSibling();
        if (!next.tapWindow->gameObject()->activeSelf()) next.tapWindow->gameObject()->SetActive(true);
    }
    if (withoutTween) {
        HidePage(previous);
        if (next.tapWindow) next.tapWindow->set_anchoredPosition(centerShowPosition());
        return;
    }
    // From index 1 to 3 the old page leaves to the left and the new one enters from the right;
    // from 3 to 1 both sides are reversed. The empty first record has index -1, so opening tab 0
    // counts as forward.
    const bool forward = next.tapIndex >= previous.tapIndex;
    // An empty previous record has no page, so TweenTap adds nothing to the list for it.
    Slide(&previous, centerShowPosition(), forward ? leftSideHidePosition() : rightSideHidePosition(), hideTweenType,
          previous.disactiveInHide);
    Slide(&next, forward ? rightSideHidePosition() : leftSideHidePosition(), centerShowPosition(), showTweenType, false);
}

void PromotMoregames::Slide(const PromotMoregamesTap* tap, Vector2 from, Vector2 to, engine::Ease ease, bool deactivate) {
    TweenTap(inTweeningTweens, tap, from, to, tweenDuration, ease, deactivate).SetLink(this);
}

engine::Tween PromotMoregames::TweenTap(std::vector<RunningSlide>& tweens, const PromotMoregamesTap* tap,
                                        Vector2 startPosition, Vector2 endPosition, float duration, engine::Ease ease,
                                        bool disactiveInEnd) {
    if (!tap || !tap->tapWindow) return engine::Tween();
    RectTransform* page = tap->tapWindow.get();
    page->set_anchoredPosition(startPosition);
    engine::Tween slide = engine::Tweens::To(page, &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition,
                                             endPosition, duration)
                              .SetEase(ease)
                              .SetUpdate(engine::UpdateType::Unscaled);
    // The core serves only as an identity to find the list entry again. Positions in the vector
    // shift as other slides finish, so an index would not do.
    const engine::TweenCore* core = slide.core();
    engine::Ref<RectTransform> pageRef(page);
    slide.OnComplete([&tweens, core, pageRef, disactiveInEnd] {
        std::erase_if(tweens, [core](const RunningSlide& running) { return running.tween.core() == core; });
        if (disactiveInEnd && pageRef) pageRef->gameObject()->SetActive(false);
    });
    tweens.push_back({slide, pageRef, endPosition, disactiveInEnd});
    return slide;
}

void PromotMoregames::FinishWindowTweening() {
    while (!inTweeningTweens.empty()) {
        // Copied because completing the tween erases its list entry, which would leave a reference
        // into the vector dangling. Each pass removes the front entry one way or the other, so the
        // loop ends.
        RunningSlide first = inTweeningTweens.front();
        if (first.tween.IsActive()) first.tween.Complete();
        // Still listed: the slide was stopped from outside and can no longer complete, so
        // its end is applied here.
        if (!inTweeningTweens.empty() && inTweeningTweens.front().tween.core() == first.tween.core()) {
            inTweeningTweens.erase(inTweeningTweens.begin());
            if (first.page) {
                first.page->set_anchoredPosition(first.end);
                if (first.deactivateAtEnd) first.page->gameObject()->SetActive(false);
            }
        }
    }
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
    // A null button is turned away before the lookup, since it would match a tab whose own button
    // is unset.
    const PromotMoregamesTap* tap = button ? PromotMoregamesTap::GetTapByButton(taps, button) : nullptr;
    if (!tap) {
        PromotDebug::LogError("Cann't Find Target TapWindow", gameObject());
        return;
    }
    ChangeToTap(tap, false);
}

void PromotMoregames::Close() {
    if (destroyToClose) engine::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}

void PromotMoregames::CaculateScrollContentSize() {
    for (const auto& tap : taps) tap.CaculateScrollContentSize();
}

}  // namespace game::PromotSystem
