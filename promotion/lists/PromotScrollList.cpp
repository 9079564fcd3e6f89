/*
 * Runs a scrolling list of promoted games: it stores the infos, fills a view for each, and sizes
 * the scroll content to fit. Games come in through SetInfos or AddInfos, pass through FillInfos,
 * and end in UpdateScrollSizeState, which switches the status objects and calls
 * CaculateScrollContentSize. Sizing needs scrollRect and layoutGroup, which GetItems looks up, and
 * is skipped while either is missing. The scroll methods work apart from this path, by tweening
 * the scrollbar's value.
 */
#include "promotion/lists/PromotScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {

using engine::RectTransform;

// Gives a fresh request in state None rather than a null pointer, so its receiver can read the
// state without a null test.
std::shared_ptr<GetGameInfoRequest> PromotScrollList::NoRequest() {
    auto none = std::make_shared<GetGameInfoRequest>();
    none->state = PromotResourceInfoLoaderState::None;
    return none;
}

// A scrollRect that is already set is kept; otherwise this object is searched first, then its
// children. The order matters: itemParent comes from the scroll content, and layoutGroup is looked
// up on itemParent.
void PromotScrollList::GetItems() {
    if (!scrollRect) {
        scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
        if (!scrollRect) scrollRect = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    }
    if (scrollRect && scrollRect->content && scrollRect->content->transform()->childCount() > 0) {
        // A first child that is a RectTransform replaces any itemParent set earlier; otherwise the
        // earlier one stays.
        if (auto* first = dynamic_cast<RectTransform*>(scrollRect->content->transform()->GetChild(0)))
            itemParent = first;
    }
    if (itemParent) layoutGroup = itemParent->gameObject()->GetComponent<engine::LayoutGroup>();
}

void PromotScrollList::Init() {
    // The -1 means no upper bound, so infos present before this call get their views here.
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

void PromotScrollList::SetInfos(const PromotGameList* list) {
    infos.clear();
    AddInfos(list);
}

// A null or empty list is taken as the end of the data and marks everything as loaded.
void PromotScrollList::AddInfos(const PromotGameList* list) {
    if (!list || list->empty()) {
        hasLoadAllContent = true;
    } else {
        // The old size is the index of the first new info, so FillInfos fills and reports only
        // what was added.
        const int start = static_cast<int>(infos.size());
        int take = static_cast<int>(list->size());
        // A limit of 0 or less means no limit. With a limit of 20 and 15 held, a page of 10 is cut
        // to 5 and loading is marked complete. If more than 20 were already held, the difference
        // would be negative, and max keeps the insert range from ending before it begins.
        if (maxCountLimit > 0 && start + take > maxCountLimit) {
            take = std::max(maxCountLimit - start, 0);
            hasLoadAllContent = true;
        }
        infos.insert(infos.end(), list->begin(), list->begin() + take);
        FillInfos(start, -1);
    }
    UpdateScrollSizeState();
}

// Both indices are inclusive, and a negative endIndex means up to the last info. The range test
// also checks items.size(), so having fewer views than infos never leads to an index past the end.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int count = static_cast<int>(infos.size());
    MakeItems(items, itemPrefab.get(), count);
    const auto inRange = [&](int i) { return i < count && i < static_cast<int>(items.size()) && (endIndex < 0 || i <= endIndex); };
    for (int i = std::max(startIndex, 0); inRange(i); ++i) {
        PromotDetailFillItem* view = items[static_cast<size_t>(i)].get();
        if (itemParent && view->transform()->parent() != itemParent.get()) view->transform()->SetParent(itemParent.get(), true);
        // The scale is copied from the prefab after the parenting, so any change SetParent makes
        // to it does not last.
        if (itemPrefab) view->transform()->set_localScale(itemPrefab->transform()->localScale());
        view->FillInfo(infos[static_cast<size_t>(i)]);
    }
    // Impressions after every view of the range is filled; the batch is checked once, at its end.
    for (int i = std::max(startIndex, 0); inRange(i); ++i)
        items[static_cast<size_t>(i)]->SendDisplayedPromotEvent(i == count - 1 || i == endIndex);
}

// The loading and drag hints exclude each other through fetching, and both need items and more
// content to come. The groups are applied in order, so an object listed in two of them ends in the
// state of the later one.
void PromotScrollList::UpdateScrollSizeState() {
    const bool hasItems = !items.empty();
    const bool fetching = request && request->InRequesting();
    const auto show = [](const Flags& flags, bool shown) {
        // Null entries are skipped, and SetActive is called only on a real change.
        for (const auto& flag : flags)
            if (flag && flag->activeSelf() != shown) flag->SetActive(shown);
    };
    show(emptyItemFlags, !hasItems);
    show(hasItemsFlags, hasItems);
    show(loadingMoreContentFlags, hasItems && fetching && !hasLoadAllContent);
    show(dragToLoadMoreContentFlags, hasItems && !fetching && !hasLoadAllContent);
    show(hasLoadAllContentFlags, hasLoadAllContent);
    CaculateScrollContentSize();
    // Once more after the layout has settled, on unscaled time so a paused game sizes too.
    engine::Tweens::DelayedCall(0.5f, [self = engine::Ref<PromotScrollList>(this)] {
        if (self) self->CaculateScrollContentSize();
    }, true).SetLink(this);
}

// Binds a member function as a request callback. The reference is tested when the reply arrives,
// so an emptied one turns the call into nothing.
GetGameInfoRequest::Callback PromotScrollList::Deliver(void (PromotScrollList::*handler)(const PromotGameList*)) {
    return [self = engine::Ref<PromotScrollList>(this), handler](const PromotGameList* games) {
        if (self) (self.get()->*handler)(games);
    };
}

// Besides answering, this logs when a request is still running, which suits it as a guard before
// starting another.
bool PromotScrollList::ReportInFlight() const {
    if (!request || !request->InRequesting()) return false;
    PromotDebug::Log("In Requesting", gameObject());
    return true;
}

// Counts one gap fewer than elements: 3 elements of 100 with spacing 10 and padding 20 need 300 +
// 20 + 20 = 340.
float PromotScrollList::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace +
           layoutPadding;
}

// The inverse of GetMinLayoutSize. Adding one spacing to the free length gives every element its
// own gap, so the division is even: (340 - 20 + 10) / 110 = 3, while a length of 339 gives 2. The
// step test prevents a division by zero. A layout that is too small can give 0 or less, which
// GridLineCount handles.
int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (step <= 0.0f) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

// With the limit on, a size of 340 in a 500 view becomes 500, while 900 stays 900.
float PromotScrollList::ClampToShowArea(float size, float showSize) const {
    return limitMinShowAreaSize && size < showSize ? showSize : size;
}

// The result is at least 1 because the caller divides the item count by it.
int PromotScrollList::GridLineCount(float available, float cell, float space, float padding) const {
    const int count = GetMaxElementCount(available, cell, space, padding);
    if (count >= 1) return count;
    PromotDebug::LogError(gameObject()->name() + " -> the item parent cannot hold one cell of the grid, one line is used",
                          gameObject());
    return 1;
}

void PromotScrollList::LogSizing(const char* kind, int count, float showSize, float target, float element, float space,
                                 float padding) const {
    // Tested before Format runs, so the text is not built when logging is off.
    if (!showDebugLog) return;
    engine::Debug::Log(engine::Format("{0} -> {1} -> count:{2} showSize:{3} targetSize:{4} elementSize:{5} "
                                      "spacing:{6} padding:{7}",
                                      gameObject()->name(), kind, count, showSize, target, element, space, padding),
                       gameObject());
}

// Computes the length from the number of infos and the preset's minimum size rather than measuring
// the views, so it can run before they are laid out. Rows and columns grow along their own axis; a
// grid first finds how many cells fit across, then grows along the scrolling axis. If a needed
// part is missing, the content size stays as it was.
void PromotScrollList::CaculateScrollContentSize() {
    if (itemPrefab && !layoutElementPreset) layoutElementPreset = itemPrefab->gameObject()->GetComponent<engine::LayoutElement>();
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;
    const int n = static_cast<int>(infos.size());
    auto* view = dynamic_cast<RectTransform*>(scrollRect->transform());
    const engine::Rect show = view ? view->rect() : engine::Rect();
    const float cellWidth = layoutElementPreset->minWidth();
    const float cellHeight = layoutElementPreset->minHeight();
    const engine::RectOffset& padding = layoutGroup->padding;

    if (auto* row = dynamic_cast<engine::HorizontalLayoutGroup*>(layoutGroup.get())) {
        const float width = ClampToShowArea(GetMinLayoutSize(n, cellWidth, row->spacing, padding.horizontal()) +
                                                CaculateAdditionLayoutSize(0),
                                            show.width);
        LogSizing("Horizontal", n, show.width, width, cellWidth, row->spacing, padding.horizontal());
        SetSizeWithCurrentAnchors(0, width);
    } else if (auto* column = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.get())) {
        const float height = ClampToShowArea(GetMinLayoutSize(n, cellHeight, column->spacing, padding.vertical()) +
                                                 CaculateAdditionLayoutSize(1),
                                             show.height);
        LogSizing("Vertical", n, show.height, height, cellHeight, column->spacing, padding.vertical());
        SetSizeWithCurrentAnchors(1, height);
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup.get())) {
        // A grid scrolling both ways (or neither) has no single axis to fit.
        if (scrollRect->horizontal == scrollRect->vertical) return;
        // The grid takes the preset's cell size so that it lays out with the same numbers the
        // calculation below uses.
        grid->cellSize = {cellWidth, cellHeight};
        const engine::Rect available = itemParent ? itemParent->rect() : engine::Rect();
        if (scrollRect->vertical) {
            const int columns = GridLineCount(available.width, cellWidth, grid->spacing.x, padding.horizontal());
            // The division is done in double because integer division would lose a partly filled
            // row: 7 items in 3 columns need 3 rows, not 2.
            const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / columns));
            const float height = ClampToShowArea(GetMinLayoutSize(rows, cellHeight, grid->spacing.y, padding.vertical()) +
                                                     CaculateAdditionLayoutSize(1),
                                                 show.height);
            LogSizing("Grid Vertical", n, show.height, height, cellHeight, grid->spacing.y, padding.vertical());
            SetSizeWithCurrentAnchors(1, height);
        } else {
            // Mirrors the vertical case: the height fixes the number of rows, and the width grows
            // with the columns.
            const int rows = GridLineCount(available.height, cellHeight, grid->spacing.y, padding.vertical());
            const int columns = static_cast<int>(std::ceil(static_cast<double>(n) / rows));
            const float width = ClampToShowArea(GetMinLayoutSize(columns, cellWidth, grid->spacing.x, padding.horizontal()) +
                                                    CaculateAdditionLayoutSize(0),
                                                show.width);
            LogSizing("Grid Horizontal", n, show.width, width, cellWidth, grid->spacing.x, padding.horizontal());
            SetSizeWithCurrentAnchors(0, width);
        }
    }
}

void PromotScrollList::SetSizeWithCurrentAnchors(int axis, float size) {
    if (!scrollRect || !scrollRect->content) return;
    RectTransform* content = scrollRect->content.get();
    content->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    // When itemParent is the content itself, the stretching below must be skipped, as it would
    // override the size just set.
    if (!itemParent || itemParent.get() == content) return;
    // Anchors at opposite corners make itemParent follow the content's size on both axes. Offsets
    // are measured from the anchors, so they are set after them.
    itemParent->set_anchorMin({0.0f, 0.0f});
    itemParent->set_anchorMax({1.0f, 1.0f});
    itemParent->set_pivot({0.5f, 0.5f});
    itemParent->set_offsetMin({0.0f, 0.0f});
    itemParent->set_offsetMax({1.0f, 1.0f});
}

// Sums the active extra elements along one axis, 0 for width and otherwise height. A null entry is
// logged and skipped, so one empty slot does not stop the sizing. No spacing is added for these
// elements.
float PromotScrollList::CaculateAdditionLayoutSize(int axis) const {
    float total = 0.0f;
    for (size_t i = 0; i < additionElements.size(); ++i) {
        const auto& element = additionElements[i];
        if (!element) {
            PromotDebug::LogError(gameObject()->name() + engine::Format(" additionElements[{0}] is null!", static_cast<int>(i)),
                                  gameObject());
            continue;
        }
        if (!element->gameObject()->activeSelf()) continue;
        auto* rect = dynamic_cast<RectTransform*>(element->transform());
        if (!rect) continue;
        total += axis == 0 ? rect->rect().width : rect->rect().height;
    }
    return total;
}

// A list that scrolls both ways uses its vertical bar. The result may be null, so callers test it.
engine::Scrollbar* PromotScrollList::scrollbar() const {
    if (!scrollRect) return nullptr;
    return scrollRect->vertical ? scrollRect->verticalScrollbar.get() : scrollRect->horizontalScrollbar.get();
}

// Runs on unscaled time, so the list still scrolls while the game is paused.
void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    engine::Tweens::To(bar, &engine::Scrollbar::value, &engine::Scrollbar::set_value, scrollbarValue, 0.5f)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(this);
}

void PromotScrollList::ScrollToStart() {
    // With OneToZero the bar reads 1 at the start of the list and 0 at its end, so the two targets
    // swap.
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f);
}

void PromotScrollList::ScrollToEnd() {
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f);
}

// A positive pageStep moves toward the end of the list and a negative one toward the start,
// whichever way the bar counts.
void PromotScrollList::ScrollPageOffset(int pageStep) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    const float size = bar->size();
    // A handle as long as its bar shows everything: there is no page to move by.
    if (size >= 1.0f) {
        PromotDebug::LogError(gameObject()->name() + " -> the scrollbar shows the whole list, no page to scroll", gameObject());
        return;
    }
    // The bar's value spans only the hidden part of the list, 1 - size, so one page is size / (1 -
    // size). With size 0.2 the list is five pages long and a page is 0.25, so four steps cover it.
    // The test above keeps the divisor above zero.
    const float page = size / (1.0f - size);
    const float direction = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
    // The clamp stops a step near either end at that end: with OneToZero, value 0.1 and page 0.25,
    // one step forward goes to 0.
    ScrollToPosition(std::clamp(bar->value() + page * static_cast<float>(pageStep) * direction, 0.0f, 1.0f));
}

}  // namespace game::PromotSystem
