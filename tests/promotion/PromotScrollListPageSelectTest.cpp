/*
 * Drives a page selector over a horizontal scroll strip and checks how it counts pages, picks a
 * page after a drag and glides the content onto it. Most tests share a fixture with 7 games at 3 a
 * page, where page n sits at x = -1280 * n. Drags are imitated by moving the content frame by
 * frame between OnDrag and OnEndDrag, after which the world is stepped until the glide is over.
 * The game clock is stopped in that fixture, so the glides have to run on unscaled time. The last
 * test builds its own world to check the row of page dots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using PromotSystem::PromotScrollList;
using PromotSystem::PromotScrollListPagePoint;
using PromotSystem::PromotScrollListPageSelect;

// A horizontal strip of full-screen pages: the content moves 1280 to the left for each next
// page. Everything runs with the game clock stopped, as under a frozen pause.
class Pager : public ::testing::Test {
protected:
    Pager() {
        RegisterGameTypes(world.engine().types());
        engine::Time::set_timeScale(0.0f);
        RectTransform* view = RectTransform::Ensure(world.Create("Strip"));
        view->set_sizeDelta({1280, 300});
        content = RectTransform::Ensure(world.Create("Content"));
        content->SetParent(view, false);
        // Three pages of 1280, which matches the 7 games at 3 a page set below.
        content->set_sizeDelta({3840, 300});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        list = view->gameObject()->AddComponent<PromotScrollList>();
        list->scrollRect = scroll;
        pager = view->gameObject()->AddComponent<PromotScrollListPageSelect>();
        pager->scrollList = list;
        pager->pageElementCount = 3;
        pager->pageOffset = -1280;
        // Added before the first frame, so that the event raised while the pager initialises is
        // counted too.
        pager->pageChangeEvent.AddListener([this] { ++events; });
        Games(7);
        // The first frame lets the pager initialise, so each test starts with the page count
        // already worked out.
        world.Step(1);
    }
    // Writes the list's games directly and leaves them blank, since paging depends only on how
    // many there are. The pager picks up the new count when the world is next stepped.
    void Games(int count) {
        list->infos.clear();
        for (int i = 0; i < count; ++i)
            list->infos.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
    }
    float x() const { return content->anchoredPosition().x; }
    // A finger drag of `distance` along x lasting `seconds`, the content following it, then the release.
    void Drag(float distance, double seconds) {
        engine::PointerEventData drag;
        drag.dragging = true;
        pager->OnDrag(drag);
        const float start = x();
        // Adding a half before the cast rounds to the nearest frame at 60 a second, so 0.2 s is 12
        // frames and 0.3 s is 18, even if the product falls just below the whole number.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 1; i <= frames; ++i) {
            // Worked out from the start each time instead of added up, so the last frame lands on
            // start + distance without gathered rounding error.
            content->set_anchoredPosition({start + distance * i / frames, 0});
            world.Step(1);
        }
        pager->OnEndDrag(drag);
    }
    void Settle() { world.Advance(2.0); }

    engine::testing::World world;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    PromotScrollList* list = nullptr;
    PromotScrollListPageSelect* pager = nullptr;
    int events = 0;
};

TEST_F(Pager, InitTakesOverTheScrollViewsOwnMotion) {
    EXPECT_TRUE(pager->inited);
    EXPECT_FALSE(scroll->inertia);
    EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_TRUE(world.log().Contains("scroll view should be false", engine::LogType::Error));
    EXPECT_TRUE(world.log().Contains("cannot be Elastic", engine::LogType::Error));
    EXPECT_GE(events, 1) << "raised at initialisation";
}

TEST_F(Pager, PageCountFollowsTheGamesOfItsList) {
    EXPECT_EQ(pager->maxPage(), 3) << "7 games at 3 a page";
    EXPECT_EQ(pager->GetElementPageIndex(6), 2);
    // Moves to the last page first, so that the clamp to page 0 below is a real change.
    pager->SetAndClampNowPageIndex(2);
    Games(0);
    pager->pageElementCount = 1;
    world.Step(1);
    EXPECT_EQ(pager->maxPage(), 1) << "no games still make one page";
    EXPECT_EQ(pager->nowPage(), 0) << "the page is clamped again";

    pager->pageElementCount = 0;
    Games(5);
    // Two frames run with the bad count, yet a single error line is expected for it. Had the 5
    // games been paged one by one, there would be 5 pages instead of the 1 kept.
    world.Step(2);
    EXPECT_EQ(pager->maxPage(), 1) << "a count of 0 per page keeps the page count";
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 3u) << "the two set-up lines and one for the bad count";
}

TEST_F(Pager, ClampRaisesTheEventChangedOrNot) {
    // Clears what initialisation raised, so the checks below count their own calls alone.
    events = 0;
    pager->SetAndClampNowPageIndex(10);
    EXPECT_EQ(pager->nowPage(), 2);
    EXPECT_EQ(events, 1);
    pager->SetAndClampNowPageIndex(0, true);
    EXPECT_FLOAT_EQ(x(), 0) << "without a tween the content is on the page at once";
    events = 0;
    // Page 0 has no page before it, so the step is clamped back to 0 and the event still comes.
    pager->PageStep(-1);
    EXPECT_EQ(pager->nowPage(), 0);
    EXPECT_EQ(events, 1);
}

TEST_F(Pager, DragPagesByTheNearestWholePageAndGlidesThereExactly) {
    Drag(-700, 0.5);  // -700 / -1280 is 0.55 of a page
    EXPECT_EQ(pager->nowPage(), 1) << "changed during the drag";
    Settle();
    EXPECT_EQ(x(), -1280.0f);
    EXPECT_FALSE(pager->inSnapingPosition());

    Drag(-640, 0.5);  // exactly half a page rounds to the even 0
    // It is the drag distance that is rounded, not the content's position: 0 pages added to page 1
    // stays at 1, while the position of -1920 is 1.5 pages and would round to the even 2.
    EXPECT_EQ(pager->nowPage(), 1);
    Settle();
    EXPECT_EQ(x(), -1280.0f);
}

TEST_F(Pager, QuickShortFlickStepsOnePage) {
    struct Case {
        float distance;
        double seconds;
        int page;
    } cases[] = {
        {-40, 0.2, 1},  // quick and long enough: the next page
        {40, 0.2, 0},   // the other way from page 0 stays clamped at 0
        {-40, 0.3, 0},  // too slow
        {-20, 0.2, 0},  // too short
    };
    // A drag of 40 is about 0.03 of a page and rounds to no page at all, so a page change here can
    // come only from the flick rule. The cases place its time limit between 0.2 and 0.3 s and its
    // least distance between 20 and 40.
    for (const Case& c : cases) {
        // Jumps without a tween, so each case starts at rest at x = 0.
        pager->SetAndClampNowPageIndex(0, true);
        Drag(c.distance, c.seconds);
        EXPECT_EQ(pager->nowPage(), c.page) << c.distance << " in " << c.seconds;
        Settle();
        EXPECT_EQ(x(), -1280.0f * c.page);
    }
}

TEST_F(Pager, TheGlideJumpsTheLastTenthAndThenRests) {
    pager->SetAndClampNowPageIndex(1);
    int framesWithinATenth = 0;
    // The limit of 240 frames ends the loop if the glide never arrives, and the check after it
    // then fails.
    for (int i = 0; i < 240 && x() != -1280.0f; ++i) {
        world.Step(1);
        EXPECT_TRUE(pager->inSnapingPosition());
        const float left = std::abs(x() + 1280.0f);
        // Counts frames that are close but not yet there. One is allowed, because the frame after
        // it must jump the rest.
        if (left > 0.0f && left <= 0.1f) ++framesWithinATenth;
    }
    EXPECT_EQ(x(), -1280.0f);
    EXPECT_LE(framesWithinATenth, 1) << "the frame after it comes within a tenth it is there";
    world.Step(1);
    EXPECT_FALSE(pager->inSnapingPosition()) << "at rest once it sits on the page";
    EXPECT_EQ(x(), -1280.0f);
}

TEST_F(Pager, LinearGlideMovesOnePagePerItsTime) {
    // A positive offset places page 1 at x = 100. One page in 0.5 s is 200 units a second, so the
    // 15 frames back cover 50 of the 100 units.
    pager->pageOffset = 100;
    pager->forceLinerMoveTime = 0.5f;
    pager->SetAndClampNowPageIndex(1);
    world.Step(30);  // half a second
    EXPECT_NEAR(x(), 100.0f, 0.01f) << "200 units a second";
    pager->SetAndClampNowPageIndex(0);
    world.Step(15);
    EXPECT_NEAR(x(), 50.0f, 0.01f);
}

TEST(PageDots, SitCentredOnTheirParentAndLightTheCurrentPage) {
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    auto* strip = world.Create("Strip");
    RectTransform::Ensure(strip);
    auto* scroll = strip->AddComponent<engine::ScrollRect>();
    scroll->content = RectTransform::Ensure(world.Create("Content"));
    scroll->content->SetParent(strip->transform(), false);
    scroll->vertical = false;
    auto* pager = strip->AddComponent<PromotScrollListPageSelect>();
    pager->_scrollRect = scroll;  // a pager without a list keeps the page count it is given
    auto* dots = RectTransform::Ensure(world.Create("Dots"));
    auto* prefab = RectTransform::Ensure(world.Create("Dot"));
    prefab->SetParent(dots, false);
    auto* points = dots->gameObject()->AddComponent<PromotScrollListPagePoint>();
    points->scrollPageSelect = pager;
    points->pointPrefab = prefab->gameObject()->AddComponent<engine::Image>();
    points->spriteChangeState = false;
    points->colorChangeState = true;
    points->colorOn = engine::Color::red();
    // Connects the two parts: a page change raised by the pager makes the dots refresh their
    // colours.
    pager->pageChangeEvent.AddListener([points] { points->FreshPointIndex(); });
    pager->SetMaxPage(5);  // before the dots' first frame
    world.Step(1);
    ASSERT_EQ(points->pointList.size(), 5u);
    for (const auto& dot : points->pointList) EXPECT_EQ(dot->transform()->parent(), dots) << "drawn with the strip";
    std::vector<float> xs;
    for (const auto& dot : points->pointList) xs.push_back(RectTransform::Ensure(dot->gameObject())->anchoredPosition().x);
    // The dots are 50 apart and centred, so dot i of the five sits at (i - 2) * 50.
    EXPECT_EQ(xs, (std::vector<float>{-100, -50, 0, 50, 100}));
    EXPECT_FALSE(prefab->gameObject()->activeSelf()) << "the model dot in the scene is hidden";
    pager->SetAndClampNowPageIndex(3);
    // Comparing the two truth values checks both that dot 3 is red and that the other four are
    // not.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(points->pointList[i]->color == engine::Color::red(), i == 3) << i;
}

}  // namespace
}  // namespace game
