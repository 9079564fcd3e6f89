#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class LayoutElement;
class LayoutGroup;
class ScrollRect;
}  // namespace engine

namespace game {

// Watches a scroll view: asks once for more entries when the player holds the content pulled
// past the far end of the list, and fades the scroll view's bar out some seconds after the
// last reset. Its statics hold the layout maths the scroll views of the menus share.
class ScrollRectAdjust : public engine::Behaviour {
public:
    using Axis = engine::RectTransform::Axis;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    bool hasSendEvent = false;
    engine::SceneEvent requestMoreContensEvent;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0.0f;
    float minOutRangeOffset = 10.0f;
    engine::Vector2 scrollRectSize;
    engine::Vector2 contentSize;
    engine::Vector2 contentSizeOffset;
    engine::Vector2 contentHorizontalPositionRange;
    engine::Vector2 contentVerticalPositionRange;
    engine::Vector2 currentContentPosition;
    engine::Vector2 anchorPositionOffset;
    engine::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1.0f;
    float autoHideScrollInterval = 5.0f;
    float autoHideScrollIntervalTimeLeft = 0.0f;
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    void Update() override;

    void InvokeRequestMoreContensEvent();
    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    void GetItems();
    bool CheckOutRange();

    // The lowest and highest anchored position (x, y of `range`) at which a content rests on
    // one axis, from the view size and the content's size, anchors and pivot on that axis.
    static void GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                 float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                 float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static void GetPositionRange(engine::Vector2& range, const engine::RectTransform& scrollRect,
                                 const engine::RectTransform& scrollContent, Axis axis);
    static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                         float& anchorPositionOffset, float& pivotPositionOffset,
                                         float currentPosition, float maxOffset, bool checkMinRange,
                                         float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                         float contentAnchorMax, float contentPivot);
    static float GetVectorAxisValue(Axis axis, engine::Vector2 vectorValue);
    static Axis GetScrollRectDirectionAxis(const engine::ScrollRect& scrollRect);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset,
                                    const engine::ScrollRect& scrollRect, float additionLayoutSize = 0.0f);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutElement* layoutElementPreset, Axis axis,
                                    engine::RectTransform* contentRect = nullptr, float additionLayoutSize = 0.0f,
                                    const engine::RectTransform* limitShowAreaRect = nullptr);
    static float GetMinLayoutSize(float elementCount, float elementSize, float elementSpace, float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static float GetPaddingValue(const engine::LayoutGroup& layoutGroup, Axis axis);
    static float GetElementSizeValue(Axis axis, const engine::LayoutElement* layoutElementPreset);
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

private:
    // Below 0 (with an error line) when not one cell fits across the grid.
    static float GetMinLayoutSize(int elementCount, engine::Vector2 cellSize, engine::GridLayoutGroup& gridLayoutGroup,
                                  Axis axis, float additionLayoutSize = 0.0f);
    void AutoHide();
    void CheckRequest();
};

}  // namespace game
