#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/ScrollRect.h"
#include "ui/scroll/ScrollPager.h"

namespace game::PromotSystem {

class PromotScrollList;

// Turns a scroll view into a pager. Pages lie pageOffset apart along the scroll axis (signed:
// a row whose content moves left for the next page has a negative offset). While dragged the
// content follows the finger and the page follows the distance; released, it glides to the
// page, and a short quick flick steps one page. Unscaled time throughout, so it pages while
// the game clock is frozen.
//
// A value is a content position relative to where the content sat at initialisation.
class PromotScrollListPageSelect : public ScrollPager, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    // Raised at initialisation and whenever the page is set or clamped, changed or not.
    engine::SceneEvent pageChangeEvent;
    engine::Ref<PromotScrollList> scrollList;
    engine::Ref<engine::ScrollRect> _scrollRect;
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    float pageOffset = 100.0f;
    bool dragging = false;
    bool _inSnapingPosition = false;
    // Above 0: glide at one page per this many seconds; otherwise a damped glide.
    float forceLinerMoveTime = -1.0f;
    float smoothTime = 0.2f;
    float velocity = 0.0f;
    float moveOffset = 0.0f;
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0.0f;
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30.0f;
    float nowPointDownTime = 0.0f;
    int oldPage = 0;
    bool inited = false;
    float initOffset = 0.0f;
    float oldValue = 0.0f;
    float tempTargetValue = 0.0f;
    float _nowValue = 0.0f;

    // The list's scroll view when a list is set.
    engine::ScrollRect* scrollRect();

    int nowPage() const override { return _nowPage; }
    // Stores without clamping.
    void set_nowPage(int value);
    int maxPage() const override { return _maxPage; }
    void set_maxPage(int value);
    float nowValue();
    void set_nowValue(float value);
    bool inSnapingPosition() const { return _inSnapingPosition; }
    void set_inSnapingPosition(bool value) { _inSnapingPosition = value; }
    // The content's current position along the scroll axis, and moving it there.
    float Getter();
    void Setter(float position);

    void Init();
    void CheckAndSetMaxPage();
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void SetAndClampNowPageIndex(int pageIndex) override { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void PageStep(int step) override { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void FixToPagePosition();

    int GetPageOffset(float value) const;
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(_nowPage); }
    static float GetNearstTargetValue(float current, float target);
    int GetElementPageIndex(int elementIndex) const;
    float GetMoveOffset() { return Getter() - oldPagePosition; }
    void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }

    // The coordinate of `vector` on the scroll view's axis (x when it scrolls horizontally,
    // else y); an error line on every call when the view scrolls both ways or neither.
    static float GetValue(engine::Vector2 vector, engine::ScrollRect* scrollRect);
    static void SetValue(engine::Vector2& vector, engine::ScrollRect* scrollRect, float value);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Start() override { Init(); }
    void Update() override;

private:
    // The page count a game count gives; the page is clamped again when it changes.
    void StoreMaxPage(int pages);
    void InitIfNeeded() {
        if (!inited) Init();
    }
    // A bad per-page count is reported once, not on every frame's page count.
    bool reportedPageElementCount_ = false;
};

}  // namespace game::PromotSystem
