/*
 * Checks how a scroll list computes the size of its content for rows, columns and grids, and how
 * its scroll operations move the bar. List builds a scene with the chosen layout group and stores
 * its parts in the fixture; a test then adjusts spacing, padding or extra elements and calls
 * CaculateScrollContentSize. Sizes follow from the number of games and the 100 x 50 preset, so
 * blank game entries are enough. The bar tests also call Bar, which needs the view and scroll rect
 * that List has just made, and then advance the world to let the tweens run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "promotion/lists/PromotScrollList.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using PromotSystem::PromotScrollList;
using PromotSystem::ScrollbarValueType;

// A list's scroll view 300 x 400, its content pinned to the view's top-left corner, the item
// parent inside it and a game view of 100 x 50 as the size preset.
class ListSizing : public ::testing::Test {
protected:
    ListSizing() { RegisterGameTypes(world.engine().types()); }

    // The size is set after the parent, so sizeDelta is applied with the rect already in its final
    // place in the tree.
    RectTransform* Rect(const std::string& name, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform* r = RectTransform::Ensure(world.Create(name));
        if (parent) r->SetParent(parent, false);
        r->set_sizeDelta(size);
        return r;
    }
    // Each call builds a whole new scene in the same world and points view, content, items, group
    // and scroll at it. Tests that loop over cases call it again for each one, so the fields refer
    // to the latest list only.
    template <class Group>
    PromotScrollList* List(bool horizontal, bool vertical, int games) {
        view = Rect("List", {300, 400});
        content = Rect("Content", {300, 400}, view);
        // With both anchors on one corner the rect's size equals its sizeDelta, so a test can read
        // or set the content's size directly.
        content->set_anchorMin({0, 1});
        content->set_anchorMax({0, 1});
        content->set_pivot({0, 1});
        items = Rect("Items", {300, 400}, content);
        group = items->gameObject()->AddComponent<Group>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        // The preset stands outside the item parent, so it gives the cell size without being laid
        // out as an item itself.
        auto* preset = Rect("GameView", {100, 50})->gameObject()->AddComponent<engine::LayoutElement>();
        preset->set_minWidth(100);
        preset->set_minHeight(50);
        auto* list = view->gameObject()->AddComponent<PromotScrollList>();
        list->GetItems();
        list->layoutElementPreset = preset;
        for (int i = 0; i < games; ++i)
            list->infos.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
        return list;
    }
    // The element is both a child of the item parent and an entry in additionElements. Inactive
    // ones are registered too, which lets a test check that they take up no room.
    engine::LayoutElement* Addition(PromotScrollList* list, Vector2 size, bool active) {
        auto* element = Rect("Footer", size, items)->gameObject()->AddComponent<engine::LayoutElement>();
        element->gameObject()->SetActive(active);
        list->additionElements.push_back(element);
        return element;
    }

    // A vertical bar beside the list of that many 50-high games; the scroll view sizes and
    // places its handle.
    engine::Scrollbar* Bar(PromotScrollList* list, int games) {
        // Replaces the number of games given to List. The added entries all share one blank info,
        // which will do because only their number affects the size.
        list->infos.resize(static_cast<size_t>(games), std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
        auto* bar = Rect("Bar", {20, 400}, view)->gameObject()->AddComponent<engine::Scrollbar>();
        bar->direction = engine::Scrollbar::Direction::BottomToTop;
        scroll->verticalScrollbar = bar;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        // One frame lets the content take its new size and the scroll view set the handle from it;
        // before that the bar's size and value mean nothing for this list.
        world.Step(1);
        return bar;
    }

    engine::testing::World world;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* items = nullptr;
    engine::LayoutGroup* group = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ListSizing, WiresItsScrollViewItemParentAndGroup) {
    PromotScrollList* list = List<engine::VerticalLayoutGroup>(false, true, 0);
    EXPECT_EQ(list->scrollRect.get(), scroll);
    EXPECT_EQ(list->itemParent.get(), items);
    EXPECT_EQ(list->layoutGroup.get(), group);
}

// The usual length is n cells, n - 1 spacings and the margins. With n = 0 that leaves the margins
// less one spacing, and additions are added without any spacing of their own.
TEST_F(ListSizing, EmptyRowOrColumnIsMarginsLessOneSpacingPlusAdditions) {
    struct Case {
        bool horizontal;
        float spacing;
        int before, after;  // left/right or top/bottom margin
        bool footer, footerActive, limitToView;
        float expected;
    } cases[] = {
        {true, 5, 10, 20, false, false, false, 25},    // 10 + 20 - 5
        {true, 5, 10, 20, true, true, false, 65},      // + the footer's 40 width
        {true, 5, 10, 20, true, false, false, 25},     // an inactive footer adds nothing
        {true, 5, 10, 20, true, true, true, 300},      // raised to the view's width
        {false, 4, 8, 12, false, false, false, 16},    // 8 + 12 - 4
        {false, 4, 8, 12, true, true, false, 46},      // + the footer's 30 height
        {false, 4, 8, 12, false, false, true, 400},    // raised to the view's height
    };
    for (const Case& c : cases) {
        PromotScrollList* list = c.horizontal ? List<engine::HorizontalLayoutGroup>(true, false, 0)
                                              : List<engine::VerticalLayoutGroup>(false, true, 0);
        static_cast<engine::HorizontalOrVerticalLayoutGroup*>(group)->spacing = c.spacing;
        // Padding is given as left, right, top, bottom, so the same two margins go into the first
        // pair for a row and the second pair for a column.
        if (c.horizontal) group->padding = {c.before, c.after, 0, 0};
        else group->padding = {0, 0, c.before, c.after};
        if (c.footer) Addition(list, {40, 30}, c.footerActive);
        // The view's length acts as a lower bound: the row of 65 becomes 300 and the column of 16
        // becomes 400.
        list->limitMinShowAreaSize = c.limitToView;
        list->CaculateScrollContentSize();
        const Vector2 size = content->rect().size();
        EXPECT_FLOAT_EQ(c.horizontal ? size.x : size.y, c.expected) << c.horizontal << " " << c.expected;
        EXPECT_FLOAT_EQ(c.horizontal ? size.y : size.x, c.horizontal ? 400 : 300) << "the other axis is kept";
    }
}

TEST_F(ListSizing, RowFitsEveryGameAndAMissingAdditionIsReported) {
    PromotScrollList* list = List<engine::HorizontalLayoutGroup>(true, false, 4);
    static_cast<engine::HorizontalLayoutGroup*>(group)->spacing = 10;
    group->padding = {5, 5, 0, 0};
    // The missing entry comes before the valid footer, so the width also shows that the footer
    // after it is still counted.
    list->additionElements.push_back(nullptr);
    Addition(list, {40, 30}, true);
    list->CaculateScrollContentSize();
    // 400 for the cells, 30 for the gaps, 10 for the margins and 40 for the footer make 480.
    EXPECT_FLOAT_EQ(content->rect().width, 4 * 100 + 3 * 10 + 10 + 40);
    EXPECT_TRUE(world.log().Contains("List additionElements[0] is null!", engine::LogType::Error));
    // The item parent is stretched over the content, one unit past its upper-right corner.
    EXPECT_FLOAT_EQ(items->rect().width, content->rect().width + 1);
    EXPECT_FLOAT_EQ(items->rect().height, content->rect().height + 1);
}

TEST_F(ListSizing, GridCountsColumnsFromTheItemParentAgainAfterATurn) {
    PromotScrollList* list = List<engine::GridLayoutGroup>(false, true, 7);
    auto* grid = static_cast<engine::GridLayoutGroup*>(group);
    grid->spacing = {10, 6};
    group->padding = {0, 0, 4, 4};
    items->set_sizeDelta({320, 400});  // (320 + 10) / 110: exactly 3 columns
    list->CaculateScrollContentSize();
    EXPECT_EQ(grid->cellSize, Vector2(100, 50));
    // 150 for the cells, 12 for the gaps and 8 for the margins make 170.
    EXPECT_FLOAT_EQ(content->rect().height, 3 * 50 + 2 * 6 + 8) << "7 games in 3 columns: 3 rows";

    // Only the content is narrowed here. The first sizing stretched the item parent over it, one
    // unit larger, so the parent is now 211 wide and (211 + 10) / 110 gives 2 columns.
    content->set_sizeDelta({210, content->rect().height});  // the canvas turned to portrait
    list->CaculateScrollContentSize();
    EXPECT_FLOAT_EQ(content->rect().height, 4 * 50 + 3 * 6 + 8) << "2 columns now: 4 rows";
}

TEST_F(ListSizing, GridThatCannotHoldOneCellUsesOneLine) {
    PromotScrollList* list = List<engine::GridLayoutGroup>(true, false, 5);
    // A grid that scrolls sideways counts its rows from the height. 30 / 50 gives none, and the
    // count is raised to one so that the five games still have a row to go in.
    items->set_sizeDelta({300, 30});  // lower than one 50-high cell
    list->CaculateScrollContentSize();
    EXPECT_FLOAT_EQ(content->rect().width, 5 * 100) << "one row of five";
    EXPECT_TRUE(world.log().Contains("cannot hold one cell", engine::LogType::Error));
}

// With both axes or neither scrolling there is no single direction to grow in, so the content
// keeps its size and the cells stay at 100 x 100 instead of taking the preset's 100 x 50.
TEST_F(ListSizing, GridScrollingBothWaysOrNeitherIsLeftAlone) {
    for (bool both : {true, false}) {
        PromotScrollList* list = List<engine::GridLayoutGroup>(both, both, 9);
        list->CaculateScrollContentSize();
        EXPECT_EQ(content->rect().size(), Vector2(300, 400)) << both;
        EXPECT_EQ(static_cast<engine::GridLayoutGroup*>(group)->cellSize, Vector2(100, 100)) << both;
    }
}

TEST_F(ListSizing, ScrollOperationsTweenTheBarOnUnscaledTime) {
    struct Case {
        ScrollbarValueType type;
        float start;
        void (PromotScrollList::*op)();
        float expected;
    } cases[] = {
        {ScrollbarValueType::OneToZero, 0.0f, &PromotScrollList::ScrollToStart, 1.0f},
        {ScrollbarValueType::OneToZero, 1.0f, &PromotScrollList::ScrollToEnd, 0.0f},
        {ScrollbarValueType::ZeroToOne, 1.0f, &PromotScrollList::ScrollToStart, 0.0f},
        {ScrollbarValueType::ZeroToOne, 0.0f, &PromotScrollList::ScrollToEnd, 1.0f},
    };
    engine::Time::set_timeScale(0.0f);
    // OneToZero puts the start of the list at bar value 1 and the end at 0, and ZeroToOne is the
    // reverse. Each case begins at the opposite end, so the bar has the whole range to cross.
    for (const Case& c : cases) {
        PromotScrollList* list = List<engine::VerticalLayoutGroup>(false, true, 3);
        // 24 games are 1200 high in a view of 400, so the bar has room to move.
        engine::Scrollbar* bar = Bar(list, 24);
        list->scrollbarValueType = c.type;
        bar->set_value(c.start);
        world.Step(1);
        (list->*c.op)();
        // The bar is looked at twice: after 0.25 s it must have left its start, and by 0.55 s it
        // must have arrived. A jump straight to the end would pass the first check as well.
        world.Advance(0.25);
        EXPECT_GT(std::abs(bar->value() - c.start), 0.01f) << "moving while the game clock stands";
        world.Advance(0.3);
        EXPECT_NEAR(bar->value(), c.expected, 1e-4);
    }
}

TEST_F(ListSizing, PageOffsetMovesByOneHandleLengthAndNeverPastTheEnds) {
    PromotScrollList* list = List<engine::VerticalLayoutGroup>(false, true, 3);
    engine::Scrollbar* bar = Bar(list, 32);  // 1600 high: the handle covers a quarter of the bar
    ASSERT_FLOAT_EQ(bar->size(), 0.25f);
    ASSERT_FLOAT_EQ(bar->value(), 1.0f) << "the top of a vertical list";
    // The value runs over the part of the bar that the handle leaves free, hence the division by 1
    // - 0.25. One page takes it from 1 to 2/3.
    list->ScrollPageOffset(1);  // one page is 0.25 / 0.75 of the range, downwards for OneToZero
    world.Advance(0.6);
    EXPECT_NEAR(bar->value(), 2.0f / 3.0f, 1e-4);
    // Five pages would lead to 2/3 - 5/3 = -1, so the target is held at 0.
    list->ScrollPageOffset(5);
    world.Advance(0.6);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4);

    // A full-length handle leaves 1 - 1 = 0 to divide by, so no page length exists. The world is
    // not stepped after this, which keeps the scroll view from sizing the handle again before the
    // call.
    bar->set_size(1.0f);
    list->ScrollPageOffset(-1);
    EXPECT_FALSE(engine::Tweens::IsTweening(bar)) << "a bar showing everything has no page";
    EXPECT_TRUE(world.log().Contains("no page to scroll", engine::LogType::Error));
}

}  // namespace
}  // namespace game
