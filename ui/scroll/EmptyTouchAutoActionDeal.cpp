/*
 * Runs an idle timer that steps a pager, a scroll view or both. Update counts nextActionTimeLeft
 * down while there is no touch, and TriggerAutoAction rearms it, moves the content and then raises
 * the event. StepPage leaves the movement to the pager, while the scroll view is moved here by a
 * tween over a range from ScrollRectAdjust. Both share moveDirection, which Yoyo flips at an end.
 * CheckPageSelectOrScrollItemInfo finds the targets and the step size, and has to be called from
 * outside the update path.
 */
#include "ui/scroll/EmptyTouchAutoActionDeal.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UpdateType.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scroll/ScrollPager.h"
#include "ui/scroll/ScrollRectAdjust.h"

namespace game {

namespace {

int Index(engine::RectTransform::Axis axis) { return axis == engine::RectTransform::Axis::Horizontal ? 0 : 1; }

}  // namespace

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    // In the editor the two mouse buttons stand in for fingers, so holding both counts as two
    // touches.
    if (engine::Application::isEditor())
        return (engine::Input::GetMouseButton(0) ? 1 : 0) + (engine::Input::GetMouseButton(1) ? 1 : 0);
    return engine::Input::touchCount();
}

float EmptyTouchAutoActionDeal::deltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

float EmptyTouchAutoActionDeal::AfterTouchInterval() const {
    // Zero or a negative value means no separate wait after a touch; the repeat interval is used
    // instead.
    return actionIntervalAfterPointUp > 0.0f ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void EmptyTouchAutoActionDeal::Start() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = AfterTouchInterval();
}

void EmptyTouchAutoActionDeal::Update() {
    CheckTimeValues();
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    const float dt = deltaTime();
    if (detectTouchDelayLeft > 0.0f) detectTouchDelayLeft -= dt;
    if (currentScreenTouchCount() > 0) {
        // Reloaded on each touched frame, so the wait is measured from release. With 2 s after a
        // touch and 1 s between actions, steps come about 2, 3 and 4 s after the finger lifts.
        nextActionTimeLeft = AfterTouchInterval();
        return;
    }
    nextActionTimeLeft -= dt;
    if (nextActionTimeLeft < 0.0f) TriggerAutoAction();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Must come before the scroll step, which limits its tween to the time left here; at this
    // point the old value is already below zero.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    if (pageSelect) StepPage();
    if (scrollRect) CheckTriggerScrollRectScrollContent();
    addtionActionAfterAutoAction.Invoke();
}

void EmptyTouchAutoActionDeal::StepPage() {
    ScrollPager& pager = *pageSelect;
    const int page = pager.nowPage();
    const int pages = pager.maxPage();
    // Pages count from 0: with 5 pages, moving forward stops at page 4 and moving back stops at
    // page 0.
    const bool atLast = moveDirection == 1 && page >= pages - 1;
    const bool atFirst = moveDirection == -1 && page == 0;
    if (!atLast && !atFirst) {
        pager.PageStep(moveDirection);
        return;
    }
    // Yoyo turns round and steps in the same action, so from page 4 of 5 it goes to page 3 without
    // a pause at the end.
    if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -moveDirection;
        pager.PageStep(moveDirection);
        return;
    }
    // Restart wraps round: backwards from page 0 to the last page, forwards from the last page to
    // 0.
    if (atFirst) pager.SetAndClampNowPageIndex(pages - 1);
    else pager.SetAndClampNowPageIndex(page == 0 ? pages - 1 : 0);
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    if (!scrollRect || !scrollRect->content) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    ScrollRectAdjust::GetPositionRange(contentPositionRange, *engine::RectTransform::Ensure(scrollRect->gameObject()),
                                       *scrollRect->content, scrollAxis);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
    if (!scrollRect->content) return;
    // A range of (0, 0) is taken as not yet calculated. Any other range is kept, so if the content
    // or viewport changes size, set alwayCaculatePositionRange or recalculate directly.
    if (alwayCaculatePositionRange || contentPositionRange == engine::Vector2(0, 0))
        CaculateScrollRectContentPositionRange();
    // Completing the previous tween puts the content on its target before the position is read;
    // otherwise the next step would start from a point between two elements.
    if (preTweener.IsActive()) preTweener.Complete();
    preTweener = engine::Tween();

    engine::RectTransform* content = scrollRect->content.get();
    const int i = Index(scrollAxis);
    const float pos = content->anchoredPosition()[i];
    const float min = contentPositionRange.x, max = contentPositionRange.y;
    const float step = static_cast<float>(elementOffset);
    float target = pos + static_cast<float>(moveDirection) * step;
    // With a range of -300 to 0, a step of 100 and direction 1 at position 0, Yoyo turns and aims
    // for -100, while Restart aims for -300.
    if ((moveDirection == -1 && pos <= min) || (moveDirection == 1 && pos >= max)) {
        if (moveLoopType == LoopType::Yoyo) {
            moveDirection = -moveDirection;
            target = pos + static_cast<float>(moveDirection) * step;
        } else {
            target = pos <= min ? max : min;
        }
    }
    // Shortens the last step to the end of the range: from -50 with a step of 100 the target is 0,
    // not 50.
    target = std::clamp(target, min, max);
    // The duration is capped by the time to the next action, so a 0.5 s scroll with a 0.3 s
    // interval takes 0.3 s. Only the scroll axis is written; the other coordinate is read afresh
    // and kept.
    preTweener = engine::Tweens::To([content, i] { return content->anchoredPosition()[i]; },
                                    [content, i](float v) {
                                        engine::Vector2 at = content->anchoredPosition();
                                        at[i] = v;
                                        content->set_anchoredPosition(at);
                                    },
                                    target, std::min(scrollContentTweenDuration, nextActionTimeLeft));
    preTweener.SetTarget(content);
    if (ignoreTimeScale) preTweener.SetUpdate(engine::UpdateType::Unscaled);
}

void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
    // A pager wins over a scroll view: when one is found, the scroll view search and the step size
    // are skipped.
    pageSelect = GetComponentInChildren<ScrollPager>(true);
    if (pageSelect) return;
    scrollRect = GetComponentInChildren<engine::ScrollRect>(true);
    if (!scrollRect) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    engine::RectTransform* content = scrollRect->content.get();
    if (!content) return;
    const int i = Index(scrollAxis);
    if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
        // One step is a cell plus its gap, cut to whole units: 120.5 plus 10 gives 130.
        elementOffset = static_cast<int>(grid->cellSize[i] + grid->spacing[i]);
        return;
    }
    if (content->childCount() == 0) return;
    auto* child = dynamic_cast<engine::RectTransform*>(content->GetChild(0));
    if (!child) return;
    const auto* line = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float spacing = line ? line->spacing : 0.0f;
    const auto* element = child->GetComponent<engine::LayoutElement>();
    // The first child stands for all elements. Its LayoutElement minimum size is preferred to its
    // current rect.
    const float size = element ? ScrollRectAdjust::GetElementSizeValue(scrollAxis, element) : child->rect().size()[i];
    elementOffset = static_cast<int>(spacing + size);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    if (!testInfo) return;
    testInfo->text = engine::Format(
        "{0} -> TouchDelay {1} -> DelayLeft {2:f1} -> AfterPointUp {3}\n-> actionInterval {4} -> nextTimeLeft {5:f1}, "
        "Count1 {6}",
        gameObject()->name(), detectTouchDelay, detectTouchDelayLeft, actionIntervalAfterPointUp,
        actionIntervalAfterPreAction, nextActionTimeLeft, currentScreenTouchCount());
}

}  // namespace game
