#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/GameUiTypes.h"
#include "ui/scroll/ScrollRectAdjust.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Axis = ScrollRectAdjust::Axis;

// A scroll view of `view` with a content of `content`, both edges of the content pinned to the
// view's top (the pivot too), as the vertical lists of the menus are laid out.
class ScrollAdjust : public ::testing::Test {
protected:
    ScrollAdjust() { RegisterGameUiTypes(world.engine().types()); }

    RectTransform* Rect(const std::string& name, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform* r = RectTransform::Ensure(world.Create(name));
        if (parent) r->SetParent(parent, false);
        r->set_sizeDelta(size);
        return r;
    }
    ScrollRectAdjust* VerticalList(float view, float content) {
        RectTransform* viewRect = Rect("List", {500, view});
        contentRect = Rect("Content", {500, content}, viewRect);
        contentRect->set_anchorMin({0.5f, 1});
        contentRect->set_anchorMax({0.5f, 1});
        contentRect->set_pivot({0.5f, 1});
        contentRect->set_anchoredPosition({0, 0});
        scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = contentRect;
        scroll->horizontal = false;
        scroll->vertical = true;
        // The test holds the content where a finger would; nothing may spring it back.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* adjust = viewRect->gameObject()->AddComponent<ScrollRectAdjust>();
        adjust->GetItems();
        adjust->requestMoreContensEvent.AddListener([this] { ++requests; });
        return adjust;
    }
    void HoldAt(float y) { contentRect->set_anchoredPosition({0, y}); }

    engine::testing::World world;
    RectTransform* contentRect = nullptr;
    engine::ScrollRect* scroll = nullptr;
    int requests = 0;
};

TEST_F(ScrollAdjust, RestRangeFollowsSizesAnchorsAndPivot) {
    struct Case {
        float view, content, anchorMin, anchorMax, pivot;
        Vector2 range;
    } cases[] = {
        {500, 1200, 1, 1, 1, {0, 700}},       // top-anchored vertical list
        {400, 1000, 0, 0, 0, {-600, 0}},      // left-anchored horizontal list
        {500, 480, 1, 1, 1, {-10, -10}},      // shorter than the view: one resting place
        {500, 1200, 0.5f, 0.5f, 0.5f, {-350, 350}},
        {500, 1200, 0, 1, 0.5f, {-350, 350}},  // stretched: anchors cancel around the centre
    };
    for (const Case& c : cases) {
        Vector2 range;
        float freeMove = 0, anchor = 0, pivot = 0;
        ScrollRectAdjust::GetPositionRange(range, freeMove, anchor, pivot, c.view, c.content, c.anchorMin,
                                           c.anchorMax, c.pivot);
        EXPECT_NEAR(range.x, c.range.x, 1e-3f) << c.view << "/" << c.content;
        EXPECT_NEAR(range.y, c.range.y, 1e-3f) << c.view << "/" << c.content;
    }
    // The rect form reads the same values off the two rects.
    ScrollRectAdjust* adjust = VerticalList(500, 1200);
    Vector2 range;
    ScrollRectAdjust::GetPositionRange(range, *adjust->scrollRectRectTransform, *contentRect, Axis::Vertical);
    EXPECT_EQ(range, Vector2(0, 700));
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetVectorAxisValue(Axis::Vertical, {3, 4}), 4);
}

TEST_F(ScrollAdjust, PullPastTheFarEndAsksOncePerPull) {
    ScrollRectAdjust* adjust = VerticalList(500, 1200);
    HoldAt(715);  // 15 past the highest rest position 700
    world.Advance(0.4);
    EXPECT_TRUE(adjust->inOutRangeState);
    EXPECT_EQ(requests, 0);
    world.Advance(0.2);
    EXPECT_EQ(requests, 1);
    world.Advance(2.0);  // still held: no second request
    EXPECT_EQ(requests, 1);

    HoldAt(705);  // within the offset: the episode ends
    world.Step();
    EXPECT_FALSE(adjust->inOutRangeState);
    EXPECT_FALSE(adjust->hasSendEvent);
    HoldAt(715);
    world.Advance(0.6);
    EXPECT_EQ(requests, 2);

    HoldAt(-300);  // pulled the other way: only the far end asks
    world.Advance(1.0);
    EXPECT_FALSE(adjust->inOutRangeState);
    EXPECT_EQ(requests, 2);
}

TEST_F(ScrollAdjust, AShortListAtRestAsksOnlyWhenFarShorterThanTheView) {
    struct Case {
        float content;
        int requests;
    } cases[] = {{480, 0}, {400, 1}};
    for (const Case& c : cases) {
        requests = 0;
        ScrollRectAdjust* adjust = VerticalList(500, c.content);
        world.Advance(0.4);
        EXPECT_EQ(requests, 0);
        world.Advance(1.0);
        EXPECT_EQ(requests, c.requests) << c.content;
        adjust->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollAdjust, BothDirectionsOnLogsAndChecksBothAxes) {
    ScrollRectAdjust* adjust = VerticalList(500, 1200);
    scroll->horizontal = true;
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(*scroll), Axis::Horizontal);
    EXPECT_TRUE(world.log().Contains("List-> Unknow scroll Direction ", engine::LogType::Error));
    // No single axis to lay out along: nothing is sized.
    auto* group = contentRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(9, group, nullptr, *scroll), 0.0f);
    EXPECT_EQ(contentRect->rect().height, 1200);
    // Content 500 wide in a 500 view rests at x 0; pulled 20 left it counts on the x axis.
    contentRect->set_anchoredPosition({-20, 0});
    EXPECT_TRUE(adjust->CheckOutRange());
    EXPECT_EQ(adjust->contentHorizontalPositionRange, Vector2(0, 0));
    EXPECT_EQ(adjust->contentVerticalPositionRange, Vector2(0, 700));
}

TEST_F(ScrollAdjust, LineCountsAndSizes) {
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 100, 10, 20), 4);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(10, 0, 0, 0), 0);  // no step length: none, no division
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(4, 100, 10, 20), 450);

    struct Case {
        int index;
        float position;
    } cases[] = {{0, 0}, {5, 0.2f}, {9, 0.5f}, {19, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(c.index, 20, 2), c.position) << c.index;
    EXPECT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(3, 20, 0), 0.0f);
    EXPECT_EQ(world.log().Messages(engine::LogType::Error).size(), 1u);
}

TEST_F(ScrollAdjust, GridContentIsSizedForItsLines) {
    VerticalList(120, 10);
    contentRect->set_sizeDelta({330, 10});
    auto* grid = contentRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {10, 5};
    auto* preset = world.Create("Preset")->AddComponent<engine::LayoutElement>();
    preset->set_minWidth(100);
    preset->set_minHeight(50);

    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(7, grid, preset, *scroll), 160);
    EXPECT_EQ(grid->cellSize, Vector2(100, 50));
    EXPECT_FLOAT_EQ(contentRect->rect().height, 160);
    // Fewer lines than the view holds: the content still fills the view.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(2, grid, preset, *scroll), 120);
    // Not one cell fits across: a line, and the content keeps its size.
    contentRect->set_sizeDelta({50, 120});
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(7, grid, preset, *scroll), 0.0f);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 120);
}

TEST_F(ScrollAdjust, RowContentNeedsAGroupAndAnElement) {
    VerticalList(100, 10);
    auto* group = contentRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 5, 20, 30};
    auto* preset = world.Create("Row")->AddComponent<engine::LayoutElement>();
    preset->set_minHeight(80);
    // 50 padding + 6 rows of 80 + 5 gaps of 10 + 15 extra
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(6, group, preset, Axis::Vertical, contentRect, 15), 595);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 595);

    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(6, nullptr, preset, Axis::Vertical, contentRect), 0.0f);
    EXPECT_TRUE(world.log().Contains("target layoutGroup is null.  ", engine::LogType::Error));
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(6, group, nullptr, Axis::Vertical, contentRect), 0.0f);
    EXPECT_TRUE(world.log().Contains("target layoutElementPreset is null.  ", engine::LogType::Error));
    EXPECT_FLOAT_EQ(contentRect->rect().height, 595);
}

TEST_F(ScrollAdjust, ScrollbarFadesOutAfterEachReset) {
    struct Case {
        float fadeTime;
        double at;
        float alpha;
    } cases[] = {
        {1, 3.9, 1}, {1, 4.5, 0.5f}, {1, 5.2, 0}, {0, 4.9, 1}, {0, 5.05, 0},
    };
    for (const Case& c : cases) {
        ScrollRectAdjust* adjust = VerticalList(500, 500);
        auto* group = adjust->gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.3f;
        adjust->autoHideScrollbarCanvasGroup = group;
        adjust->autoHideFadeTime = c.fadeTime;
        world.Step(5);
        EXPECT_EQ(group->alpha, 0.3f);  // never armed: left alone
        adjust->ResetAutoHideTimeLeft();
        world.Advance(c.at);
        EXPECT_NEAR(group->alpha, c.alpha, 0.05f) << c.fadeTime << " at " << c.at;
        adjust->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game
