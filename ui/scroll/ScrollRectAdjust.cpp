/*
 * Layout arithmetic for scroll views, plus a component that watches one. Each frame Update fades
 * the scrollbar and tests whether the content has been pulled past its far end for long enough to
 * ask for more items. That test relies on the rects that GetItems collects and on
 * GetPositionRange, which turns sizes, anchors and pivot into the rest positions of the content.
 * The static helpers size the content for a number of elements and find the normalized position of
 * one; they do not use the component's state.
 */
#include "ui/scroll/ScrollRectAdjust.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace game {

namespace {

int Index(ScrollRectAdjust::Axis axis) { return axis == ScrollRectAdjust::Axis::Horizontal ? 0 : 1; }

float SizeOn(const engine::RectTransform& rect, ScrollRectAdjust::Axis axis) {
    const engine::Rect r = rect.rect();
    return axis == ScrollRectAdjust::Axis::Horizontal ? r.width : r.height;
}

std::string SinceStart() { return engine::ToText(engine::Time::realtimeSinceStartup()); }

}  // namespace

void ScrollRectAdjust::Update() {
    AutoHide();
    CheckRequest();
}

void ScrollRectAdjust::AutoHide() {
    // Once the time has run out nothing more is written, so the alpha of 0 set on the last counted
    // frame stays until the timer is given a new value.
    if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0.0f) return;
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime();
    float alpha = 1.0f;
    // Full alpha until the remaining time falls to the fade time, then linear: with a fade of 0.5
    // s and 0.25 s left, alpha is 0.5. A fade time of zero avoids the division and hides the bar
    // at once when time is up.
    if (autoHideScrollIntervalTimeLeft <= autoHideFadeTime)
        alpha = autoHideFadeTime > 0.0f ? std::max(0.0f, autoHideScrollIntervalTimeLeft / autoHideFadeTime) : 0.0f;
    autoHideScrollbarCanvasGroup->alpha = alpha;
}

void ScrollRectAdjust::CheckRequest() {
    if (!scrollRect || !scrollRect->content) return;
    currentContentPosition = scrollRect->content->anchoredPosition();
    inOutRangeState = CheckOutRange();
    // Coming back into range clears both the timer and the sent flag, so one pull raises the event
    // at most once from here and the next pull has to last the full duration again.
    if (!inOutRangeState) {
        currentOutRangeRangeTime = 0.0f;
        hasSendEvent = false;
        return;
    }
    currentOutRangeRangeTime += engine::Time::unscaledDeltaTime();
    if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set before the event is raised, so a listener that leads back into CheckRequest does not
    // send a second request.
    hasSendEvent = true;
    requestMoreContensEvent.Invoke();
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    // Both rects are taken again if either is missing. CheckOutRange reports false until both are
    // set, so no request goes out before this has succeeded.
    if (!scrollRect || (scrollRectRectTransform && contentRectTransform)) return;
    scrollRectRectTransform = engine::RectTransform::Ensure(scrollRect->gameObject());
    contentRectTransform = scrollRect->content;
}

bool ScrollRectAdjust::CheckOutRange() {
    if (!scrollRect || !scrollRectRectTransform || !contentRectTransform || !scrollRect->content) return false;
    scrollRectSize = scrollRectRectTransform->rect().size();
    contentSize = contentRectTransform->rect().size();
    contentSizeOffset = contentSize - scrollRectSize;
    currentContentPosition = scrollRect->content->anchoredPosition();
    const engine::RectTransform& content = *contentRectTransform;
    bool out = false;
    // Only the far end counts: a horizontal list pulled further left than its lowest rest
    // position, a vertical one pulled further up than its highest.
    if (scrollRect->horizontal) {
        // The check also stores the range and offsets in the members passed by reference. The |=
        // does not short-circuit, so the vertical values are refreshed even when the horizontal
        // axis is already out.
        out |= CheckAnchorPositionRange(contentHorizontalPositionRange, contentSizeOffset.x, anchorPositionOffset.x,
                                        pivotPositionOffset.x, currentContentPosition.x, minOutRangeOffset, true,
                                        scrollRectSize.x, contentSize.x, content.anchorMin().x,
                                        content.anchorMax().x, content.pivot().x);
    }
    if (scrollRect->vertical) {
        out |= CheckAnchorPositionRange(contentVerticalPositionRange, contentSizeOffset.y, anchorPositionOffset.y,
                                        pivotPositionOffset.y, currentContentPosition.y, minOutRangeOffset, false,
                                        scrollRectSize.y, contentSize.y, content.anchorMin().y,
                                        content.anchorMax().y, content.pivot().y);
    }
    return out;
}

void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                        float& anchorPositionOffset, float& pivotPositionOffset,
                                        float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                        float contentAnchorMax, float contentPivot) {
    // Content smaller than the viewport has no free movement, so both ends of the range fall on
    // one point.
    freeMoveSizeOffset = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    // Distance from the anchor reference point, the pivot's place between the two anchors, to the
    // viewport's centre. Anchors and pivot at 0 in a 400 wide viewport give 200.
    anchorPositionOffset = scrollRectSizeValue * ((1.0f - contentPivot) * (0.5f - contentAnchorMin) +
                                                  contentPivot * (0.5f - contentAnchorMax));
    pivotPositionOffset = contentSizeValue * (contentPivot - 0.5f);
    // Position at which the content is centred in the viewport; the free movement is split evenly
    // around it. Viewport 400, content 1000, anchors and pivot 0: 200 - 500 = -300, and 600 of
    // movement gives -600 to 0. With anchors and pivot at 1 it is 0 to 600.
    const float centre = anchorPositionOffset + pivotPositionOffset;
    range = {centre - freeMoveSizeOffset / 2.0f, centre + freeMoveSizeOffset / 2.0f};
}

void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, const engine::RectTransform& scrollRect,
                                        const engine::RectTransform& scrollContent, Axis axis) {
    const int i = Index(axis);
    float freeMove = 0, anchor = 0, pivot = 0;
    GetPositionRange(range, freeMove, anchor, pivot, SizeOn(scrollRect, axis), SizeOn(scrollContent, axis),
                     scrollContent.anchorMin()[i], scrollContent.anchorMax()[i], scrollContent.pivot()[i]);
}

bool ScrollRectAdjust::CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                                float& anchorPositionOffset, float& pivotPositionOffset,
                                                float currentPosition, float maxOffset, bool checkMinRange,
                                                float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    GetPositionRange(range, freeMoveSizeOffset, anchorPositionOffset, pivotPositionOffset, scrollRectSizeValue,
                     contentSizeValue, contentAnchorMin, contentAnchorMax, contentPivot);
    // The limit itself is still in range: with a lowest position of -600 and an allowance of 50,
    // -650 is not out but -660 is.
    return checkMinRange ? range.x - currentPosition > maxOffset : currentPosition - range.y > maxOffset;
}

float ScrollRectAdjust::GetVectorAxisValue(Axis axis, engine::Vector2 vectorValue) {
    return vectorValue[Index(axis)];
}

ScrollRectAdjust::Axis ScrollRectAdjust::GetScrollRectDirectionAxis(const engine::ScrollRect& scrollRect) {
    // Equal flags mean both directions or neither. This is logged, and the return then gives
    // Horizontal for both and Vertical for neither.
    if (scrollRect.horizontal == scrollRect.vertical) {
        engine::Debug::LogError(scrollRect.gameObject()->name() + "-> Unknow scroll Direction " + SinceStart(),
                                scrollRect.gameObject());
    }
    return scrollRect.horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           const engine::ScrollRect& scrollRect, float additionLayoutSize) {
    // Tested before the axis is looked up, so an ambiguous scroll view gives 0 without a log entry
    // and its content is not resized.
    if (scrollRect.horizontal == scrollRect.vertical) return 0.0f;
    const Axis axis = GetScrollRectDirectionAxis(scrollRect);
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, scrollRect.content.get(),
                              additionLayoutSize, engine::RectTransform::Ensure(scrollRect.gameObject()));
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset, Axis axis,
                                           engine::RectTransform* contentRect, float additionLayoutSize,
                                           const engine::RectTransform* limitShowAreaRect) {
    if (!layoutGroup) {
        engine::Debug::LogError("target layoutGroup is null.  " + SinceStart());
        return 0.0f;
    }
    float size = 0.0f;
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
        // A preset replaces the grid's own cell size, and GetMinLayoutSize writes the chosen size
        // back to the grid.
        const engine::Vector2 cell = layoutElementPreset
                                         ? engine::Vector2(layoutElementPreset->minWidth(), layoutElementPreset->minHeight())
                                         : grid->cellSize;
        size = GetMinLayoutSize(elementCount, cell, *grid, axis, additionLayoutSize);
        // Negative is the signal that no cell fits; returning here leaves the content at its
        // present size.
        if (size < 0.0f) return 0.0f;
    } else if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup)) {
        if (!layoutElementPreset) {
            engine::Debug::LogError("target layoutElementPreset is null.  " + SinceStart());
            return 0.0f;
        }
        const float n = static_cast<float>(elementCount);
        // n elements have n - 1 gaps: 5 elements of 100 with spacing 10 and padding 20 need 20 +
        // 500 + 40 = 560.
        size = GetPaddingValue(*line, axis) + additionLayoutSize +
               (GetElementSizeValue(axis, layoutElementPreset) * n + line->spacing * (n - 1.0f));
    }
    // The content is made at least as long as the visible area: 560 in a viewport of 800 becomes
    // 800. A layout group of another kind reaches this line with size 0.
    if (limitShowAreaRect) size = std::max(size, SizeOn(*limitShowAreaRect, axis));
    if (contentRect) contentRect->SetSizeWithCurrentAnchors(axis, size);
    return size;
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, engine::Vector2 cellSize,
                                         engine::GridLayoutGroup& gridLayoutGroup, Axis axis,
                                         float additionLayoutSize) {
    const engine::Vector2 rectSize = gridLayoutGroup.rectTransform()->rect().size();
    gridLayoutGroup.cellSize = cellSize;
    const Axis cross = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    const int c = Index(cross), m = Index(axis);
    // The line capacity comes from the axis across the scroll direction, measured on the grid's
    // current rect, so that rect must have its final cross size before the call.
    const int perLine = GetMaxElementCount(rectSize[c], cellSize[c], gridLayoutGroup.spacing[c],
                                           GetPaddingValue(gridLayoutGroup, cross));
    if (perLine < 1) {
        // Not one cell fits across: any line count would be made up.
        engine::Debug::LogError("-> no element fits in a line of the grid " + gridLayoutGroup.gameObject()->name());
        return -1.0f;
    }
    // A part-filled line takes full space: 10 elements at 4 per line need 3 lines. With cells of
    // 100, spacing 10 and padding 20 that gives 20 + 300 + 20 = 340.
    const float lines = std::ceil(static_cast<float>(elementCount) / static_cast<float>(perLine));
    return GetPaddingValue(gridLayoutGroup, axis) + additionLayoutSize + cellSize[m] * lines +
           gridLayoutGroup.spacing[m] * (lines - 1.0f);
}

float ScrollRectAdjust::GetMinLayoutSize(float elementCount, float elementSize, float elementSpace,
                                         float layoutPadding) {
    // The padding is added once, so it has to be the total of both ends.
    return elementCount * elementSize + (elementCount - 1.0f) * elementSpace + layoutPadding;
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                         float layoutPadding) {
    const float step = elementSize + elementSpace;
    // Prevents a division by zero or by a negative step; the 0 is reported by GetMinLayoutSize as
    // no element fitting.
    if (step <= 0.0f) return 0;
    // The last element needs no gap after it, so one spacing is added before dividing. A width of
    // 430 with cells of 100 and spacing 10 gives 440 / 110 = 4, where 430 / 110 would round down
    // to 3. Padding larger than the layout can make the result negative, so callers should test
    // for less than 1.
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup& layoutGroup, Axis axis) {
    return static_cast<float>(axis == Axis::Horizontal ? layoutGroup.padding.horizontal()
                                                       : layoutGroup.padding.vertical());
}

float ScrollRectAdjust::GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset) {
    // A missing preset counts as size 0, without a log entry.
    if (!layoutElementPreset) return 0.0f;
    return axis == Axis::Horizontal ? layoutElementPreset->minWidth() : layoutElementPreset->minHeight();
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                                   int singleLineElementCount) {
    if (singleLineElementCount < 1 || totalElementCount < 1) {
        engine::Debug::LogError("-> no elements per line to place element " + std::to_string(elementIndex));
        return 0.0f;
    }
    // Integer division rounded up, so a part-filled last line counts.
    const int lines = (totalElementCount + singleLineElementCount - 1) / singleLineElementCount;
    int line = (elementIndex + 1 + singleLineElementCount - 1) / singleLineElementCount;
    // Lines in the first half are measured by their near edge, the rest by their far edge. With 20
    // elements at 4 per line there are 5 lines: index 0 gives 0, index 4 gives 2 / 5 = 0.4 and
    // index 19 gives 1.
    if (line < lines / 2) line -= 1;
    // The clamp keeps an index past the last element at 1.
    return std::clamp(static_cast<float>(line) / static_cast<float>(lines), 0.0f, 1.0f);
}

}  // namespace game
