/*
 * Derives the page from the content's position during a drag, and the content's position from the
 * page after it. OnDrag only records the starting page and position; Update then measures how far
 * the content has moved from there, OnEndDrag may add a one-page step, and later Updates glide to
 * the page's value. Getter and Setter work in raw content coordinates, and initOffset converts
 * these to the pager's own values, so it must be captured before a value is read or written.
 */
#include "promotion/lists/PromotScrollListPageSelect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "promotion/lists/PromotScrollList.h"

namespace game::PromotSystem {

namespace {

std::string Now() { return engine::FormatArg(engine::Time::realtimeSinceStartup()).ToText(); }

void LogConfigError(engine::ScrollRect* scrollRect, const std::string& text) {
    engine::Debug::LogError(scrollRect->gameObject()->name() + text + Now(), scrollRect->gameObject());
}

// Scrolling both ways or neither leaves no axis to page along.
bool CheckDirection(engine::ScrollRect* scrollRect) {
    if (scrollRect->horizontal != scrollRect->vertical) return true;
    LogConfigError(scrollRect, "->  Error Scroll Direction Config! ->");
    return scrollRect->horizontal;
}

}  // namespace

engine::ScrollRect* PromotScrollListPageSelect::scrollRect() {
    if (scrollList && scrollList->scrollRect && _scrollRect.get() != scrollList->scrollRect.get())
        _scrollRect = scrollList->scrollRect;
    return _scrollRect.get();
}

void PromotScrollListPageSelect::set_nowPage(int value) {
    _nowPage = value;
    TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::set_maxPage(int value) {
    const int pages = std::max(value, 1);
    // Update comes here every frame through the page count, so an unchanged count must stop before
    // the clamp, which raises the page event.
    if (pages == _maxPage) return;
    _maxPage = pages;
    SetAndClampNowPageIndex(_nowPage);
}

float PromotScrollListPageSelect::nowValue() {
    InitIfNeeded();
    _nowValue = Getter() - initOffset;
    return _nowValue;
}

void PromotScrollListPageSelect::set_nowValue(float value) {
    InitIfNeeded();
    _nowValue = value;
    Setter(initOffset + value);
}

float PromotScrollListPageSelect::GetValue(engine::Vector2 vector, engine::ScrollRect* scrollRect) {
    if (!scrollRect) return 0.0f;
    CheckDirection(scrollRect);
    // When both directions are on, x wins, here and in SetValue alike.
    if (scrollRect->horizontal) return vector.x;
    if (scrollRect->vertical) return vector.y;
    return 0.0f;
}

void PromotScrollListPageSelect::SetValue(engine::Vector2& vector, engine::ScrollRect* scrollRect, float value) {
    if (!scrollRect) return;
    CheckDirection(scrollRect);
    if (scrollRect->horizontal) vector.x = value;
    else if (scrollRect->vertical) vector.y = value;
}

float PromotScrollListPageSelect::Getter() {
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content) return GetValue({}, view);
    return GetValue(view->content->anchoredPosition(), view);
}

void PromotScrollListPageSelect::Setter(float position) {
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content) return;
    // Starts from the current position so that the coordinate across the paging axis is written
    // back unchanged.
    engine::Vector2 placed = view->content->anchoredPosition();
    SetValue(placed, view, position);
    view->content->set_anchoredPosition3D({placed.x, placed.y, 0.0f});
}

void PromotScrollListPageSelect::Init() {
    if (inited) return;
    if (engine::ScrollRect* view = scrollRect()) {
        // The pager moves the content itself: a glide or a spring of the view's own would fight it.
        if (view->inertia) {
            view->inertia = false;
            LogConfigError(view, " -> the inertia of a pager's scroll view should be false ->");
        }
        if (view->movementType == engine::ScrollRect::MovementType::Elastic) {
            view->movementType = engine::ScrollRect::MovementType::Unrestricted;
            LogConfigError(view, " -> the movement type of a pager's scroll view cannot be Elastic ->");
        }
    }
    // Must be read before the value is set to 0 below, which then puts the content back exactly
    // where it sat.
    initOffset = Getter();
    // Set before set_nowValue, whose own initialisation check would otherwise call Init again
    // without end.
    inited = true;
    set_nowValue(0.0f);
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::StoreMaxPage(int totalCount) {
    if (pageElementCount < 1) {
        if (!reportedPageElementCount_)
            engine::Debug::LogError(gameObject()->name() + " -> pageElementCount must be at least 1, the page count is kept",
                                    gameObject());
        reportedPageElementCount_ = true;
        return;
    }
    // Rounds up: 8 games at 4 per page give 7 / 4 + 1 = 2 pages, 9 games give 3. No games at 1 per
    // page gives 0, which set_maxPage raises to 1.
    set_maxPage((totalCount - 1) / pageElementCount + 1);
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    // With a scroll view but no list there is nothing to count, so the count given through
    // SetMaxPage stands.
    if (!scrollList && scrollRect()) return;
    StoreMaxPage(scrollList ? static_cast<int>(scrollList->infos.size()) : 0);
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount) { StoreMaxPage(totalCount); }

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    StoreMaxPage(totalCount);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    // The upper bound relies on _maxPage being at least 1, which set_maxPage ensures.
    _nowPage = std::clamp(pageIndex, 0, _maxPage - 1);
    TriggerPageChangeEvent();
    if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::PageStep(int step, bool withoutTween) {
    SetAndClampNowPageIndex(_nowPage + step, withoutTween);
}

void PromotScrollListPageSelect::FixToPagePosition() {
    InitIfNeeded();
    set_nowValue(NowPageValue());
}

int PromotScrollListPageSelect::GetPageOffset(float value) const {
    if (pageOffset == 0.0f) {
        engine::Debug::LogError(gameObject()->name() + " -> pageOffset is 0, a drag cannot change the page", gameObject());
        return 0;
    }
    // The page turns around the halfway point: with a pageOffset of -100, a move of -160 gives 1.6
    // and so 2 pages forward, while -40 gives 0.
    return engine::Mathf::RoundToInt(value / pageOffset);
}

float PromotScrollListPageSelect::GetNearstTargetValue(float, float target) { return target; }

int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) const {
    if (pageElementCount < 1) return 0;
    return elementIndex / pageElementCount;
}

void PromotScrollListPageSelect::OnDrag(engine::PointerEventData& eventData) {
    // Only the first event of a drag records the start; recording it again would reset the
    // distance and time measured from it.
    if (dragging || !eventData.dragging) return;
    InitIfNeeded();
    oldValue = nowValue();
    nowPointDownTime = 0.0f;
    oldPage = _nowPage;
    oldPagePosition = Getter();
    dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    moveOffset = GetMoveOffset();
    // A flick counts only if the distance has not already changed the page, or one gesture would
    // step twice.
    if (oldPage == _nowPage && nowPointDownTime < quickPageStepDuration && std::abs(moveOffset) >= quickPageStepMinOffset) {
        // Equal signs mean forward: a pageOffset of -100 and a move of -40 multiply to 4000 with
        // direction 1, so the next page is chosen. The clamp keeps a flick at either end on its
        // page.
        if (pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0.0f) SetAndClampNowPageIndex(_nowPage + 1);
        else SetAndClampNowPageIndex(_nowPage - 1);
    }
    moveOffset = 0.0f;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::Update() {
    // Polled because the list's games can change without the pager being told.
    CheckAndSetMaxPage();
    const float dt = engine::Time::unscaledDeltaTime();
    if (dragging) {
        nowPointDownTime += dt;
        moveOffset = GetMoveOffset();
        // Counts from the page where the drag began, since the offset is the whole distance so
        // far; adding it to the current page would pile up frame by frame.
        SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
        // With direction 1 this writes back the position just read, so the content stays where the
        // drag has put it.
        set_nowValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
        _inSnapingPosition = true;
        return;
    }
    InitIfNeeded();
    const float target = NowPageValue();
    tempTargetValue = target;
    const float current = nowValue();
    // Reading the position back can differ from what was written by a rounding step; that
    // counts as arrived, or the pager would never come to rest.
    if (std::abs(current - target) <= 1e-3f) {
        _inSnapingPosition = false;
        return;
    }
    // Kept as it is when neither branch below applies, so a damped glide jumps the last 0.1
    // instead of creeping towards it.
    float value = target;
    if (forceLinerMoveTime > 0.0f) {
        // A pageOffset of 100 and a time of 0.5 give 200 units per second, or 4 units in a 0.02
        // second frame.
        value = engine::Mathf::MoveTowards(current, target, std::abs(pageOffset) / forceLinerMoveTime * dt);
    } else if (std::abs(current - target) > 0.1f) {
        // The velocity field carries the speed from one frame to the next, which keeps the glide
        // smooth.
        value = engine::Mathf::SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), dt);
    }
    set_nowValue(value);
    _inSnapingPosition = true;
}

}  // namespace game::PromotSystem
