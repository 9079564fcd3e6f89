#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "promotion/GetGameInfoRequest.h"
#include "promotion/lists/ScrollbarValueType.h"
#include "promotion/lists/ViewPool.h"
#include "promotion/windows/PromotDetailFillItem.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

namespace game::PromotSystem {

// A scrolling list of games: one pooled game view per game, status objects for empty,
// loading, drag-to-load and all-loaded, and a content rect sized to exactly fit the games
// along the scrolling axis (row, column or grid), so the scroll view stops at the last game
// rather than at a guessed length. The kinds below fetch their games from the manager.
class PromotScrollList : public engine::Behaviour {
public:
    using Flags = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<engine::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<PromotDetailFillItem> itemPrefab;
    // 0 or less: no limit.
    int maxCountLimit = -1;
    bool showDebugLog = false;
    // The content never gets smaller than the scroll view along the sizing axis.
    bool limitMinShowAreaSize = false;
    // Its minimum width and height are the size of one game view.
    engine::Ref<engine::LayoutElement> layoutElementPreset;
    PromotGameList infos;
    // Every view made so far, shown or not; surplus views are hidden, never destroyed.
    std::vector<engine::Ref<PromotDetailFillItem>> items;
    Flags emptyItemFlags;
    Flags hasItemsFlags;
    Flags loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    Flags dragToLoadMoreContentFlags;
    Flags hasLoadAllContentFlags;
    // Headers, footers and markers inside the layout; their size is added to the content's.
    std::vector<engine::Ref<engine::LayoutElement>> additionElements;
    // The latest game-list request; never null.
    std::shared_ptr<GetGameInfoRequest> request = NoRequest();

    static std::shared_ptr<GetGameInfoRequest> NoRequest();

    // Editor add or reset: wires the scroll view, item parent and layout group it can find.
    void Reset() { GetItems(); }
    void GetItems();

    virtual void Init();
    // Bound in content to the load-more control; only the other games' list fetches more.
    virtual void LoadNextPage() { UpdateScrollSizeState(); }
    // Delivery callbacks: a whole list, or one more page (none: nothing more will come).
    void SetInfos(const PromotGameList* list);
    void AddInfos(const PromotGameList* list);
    // endIndex -1: up to the last game.
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();

    void CaculateScrollContentSize();
    // axis 0 horizontal, 1 vertical.
    void SetSizeWithCurrentAnchors(int axis, float size);
    float CaculateAdditionLayoutSize(int axis) const;

    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    // 0 when an element and its spacing take no room (nothing to divide by).
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);

    // The vertical bar when the list scrolls vertically, else the horizontal one.
    engine::Scrollbar* scrollbar() const;
    void ScrollToPosition(float scrollbarValue);
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollPageOffset(int pageStep);

    template <class T>
    static std::vector<engine::Ref<T>>& MakeItems(std::vector<engine::Ref<T>>& list, T* prefab, int count) {
        return MakePooledViews(list, prefab, nullptr, count);
    }

    void Start() override { Init(); }

protected:
    // A delivery callback that does nothing once this list is gone.
    GetGameInfoRequest::Callback Deliver(void (PromotScrollList::*handler)(const PromotGameList*));
    // The answer to a fetch while one is in flight.
    bool ReportInFlight() const;

private:
    // The size along the sizing axis, raised to the scroll view's own when asked to.
    float ClampToShowArea(float size, float showSize) const;
    // Cells that fit across the grid's cross axis; at least one, with an error line when none fits.
    int GridLineCount(float available, float cell, float space, float padding) const;
    void LogSizing(const char* kind, int count, float showSize, float target, float element, float space,
                   float padding) const;
};

}  // namespace game::PromotSystem
