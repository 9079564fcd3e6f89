/*
 * Checks the automatic step that moves a pager or a scroll view on when nobody touches the screen.
 * The fixture builds one of the two targets, and a step is then either forced with
 * TriggerAutoAction or left to come as world time advances. A pager shows its new page at once,
 * whereas a scroll step starts a tween on the content that has to finish before its position is
 * read. Loop type and direction decide what happens at the ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/testing/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/GameUiTypes.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/scroll/ScrollPager.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Loop = EmptyTouchAutoActionDeal::LoopType;

// A pager that clamps and does not wrap: with 3 pages, stepping on from page 2 stays on 2. A wrap
// or a turn seen in the tests therefore comes from the component under test. `pages` must be at
// least 1, because std::clamp needs its upper bound not to be below its lower one.
class Pager : public ScrollPager {
public:
    int page = 0;
    int pages = 3;
    int nowPage() const override { return page; }
    int maxPage() const override { return pages; }
    void PageStep(int step) override { SetAndClampNowPageIndex(page + step); }
    void SetAndClampNowPageIndex(int index) override { page = std::clamp(index, 0, pages - 1); }
};

class IdleStep : public ::testing::Test {
protected:
    IdleStep() { RegisterGameUiTypes(world.engine().types()); }

    // Builds a new strip on each call and points `pager` at the newest one, while `steps` keeps
    // counting over all of them.
    EmptyTouchAutoActionDeal* WithPager(int pages) {
        auto* go = world.Create("Strip");
        pager = go->AddComponent<Pager>();
        pager->pages = pages;
        auto* idle = go->AddComponent<EmptyTouchAutoActionDeal>();
        idle->pageSelect = pager;
        idle->addtionActionAfterAutoAction.AddListener([this] { ++steps; });
        return idle;
    }
    // A view 400 wide over a content 1000 wide pinned to its left: rest range (-600, 0).
    EmptyTouchAutoActionDeal* WithScroll(float x) {
        // The range comes from the left-pinned content: at 0 its left edge meets the view's, and
        // at 400 - 1000 = -600 its right edge does.
        view = RectTransform::Ensure(world.Create("List"));
        view->set_sizeDelta({400, 200});
        content = RectTransform::Ensure(world.Create("Content"));
        content->SetParent(view, false);
        content->set_anchorMin({0, 0.5f});
        content->set_anchorMax({0, 0.5f});
        content->set_pivot({0, 0.5f});
        content->set_sizeDelta({1000, 200});
        content->set_anchoredPosition({x, 0});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Free movement without inertia keeps the scroll view from pulling or drifting the
        // content, so a change of position comes from the step.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* idle = view->gameObject()->AddComponent<EmptyTouchAutoActionDeal>();
        idle->scrollRect = scroll;
        idle->elementOffset = 250;
        return idle;
    }
    // One automatic step, its tween run to the end.
    float ScrollStep(EmptyTouchAutoActionDeal* idle) {
        idle->TriggerAutoAction();
        // Finishing the tween by hand gives the end position without advancing the world, so no
        // timed step can slip in between.
        idle->preTweener.Complete();
        return content->anchoredPosition().x;
    }

    engine::testing::World world;
    Pager* pager = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    int steps = 0;
};

TEST_F(IdleStep, PagesWrapOrTurnAtTheEnds) {
    struct Case {
        Loop loop;
        int direction, start;
        std::vector<int> pages;
    } cases[] = {
        {Loop::Restart, 1, 0, {1, 2, 0, 1}},
        {Loop::Yoyo, 1, 0, {1, 2, 1, 0, 1}},
        {Loop::Restart, -1, 0, {2, 1, 0, 2}},
        {Loop::Yoyo, -1, 2, {1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        EmptyTouchAutoActionDeal* idle = WithPager(3);
        idle->moveLoopType = c.loop;
        idle->moveDirection = c.direction;
        pager->page = c.start;
        std::vector<int> seen;
        for (size_t i = 0; i < c.pages.size(); ++i) {
            idle->TriggerAutoAction();
            seen.push_back(pager->page);
        }
        EXPECT_EQ(seen, c.pages) << static_cast<int>(c.loop) << " " << c.direction;
        idle->gameObject()->SetActive(false);
    }
}

TEST_F(IdleStep, StepsComeAfterAQuietTimeAndATouchHoldsThem) {
    WithPager(3);
    world.Advance(1.9);
    EXPECT_EQ(pager->page, 0);
    world.Advance(0.2);  // 2 s without a touch: the first step
    EXPECT_EQ(pager->page, 1);
    // Steps fall due at 2 s and 3 s, and the clock stands at 3.1 s after this wait.
    world.Advance(1.0);  // then every second
    EXPECT_EQ(pager->page, 2);

    auto& input = engine::InputSystem::Current();
    input.BeginTouch(0, {10, 10, 0});
    world.Advance(5.0);  // held: never a step
    EXPECT_EQ(pager->page, 2);
    input.EndTouch(0);
    // After the release the full 2 s of quiet is needed again, not just the 1 s interval: nothing
    // moves at 1.9 s. The step that follows wraps from page 2 to 0 and is the third one counted.
    world.Advance(1.9);
    EXPECT_EQ(pager->page, 2);
    world.Advance(0.2);
    EXPECT_EQ(pager->page, 0);
    EXPECT_EQ(steps, 3);
}

TEST_F(IdleStep, ScrollStepsClampAndRestart) {
    EmptyTouchAutoActionDeal* idle = WithScroll(-600);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(ScrollStep(idle));
    EXPECT_EQ(idle->contentPositionRange, Vector2(-600, 0));
    // From -600 the steps of 250 give -350 and -100. The next would be 150 and is clamped to 0,
    // and from that end Restart goes back to -600.
    EXPECT_EQ(seen, (std::vector<float>{-350, -100, 0, -600}));

    idle->moveLoopType = Loop::Yoyo;
    content->set_anchoredPosition({0, 0});
    EXPECT_EQ(ScrollStep(idle), -250);  // turned round at the end
    EXPECT_EQ(idle->moveDirection, -1);
}

TEST_F(IdleStep, ScrollTweenNeverOutlastsTheInterval) {
    struct Case {
        // The tween takes 0.5 s unless the interval is shorter: min(0.5, 1) = 0.5 and min(0.5,
        // 0.3) = 0.3.
        float interval, duration;
    } cases[] = {{1, 0.5f}, {0.3f, 0.3f}};
    for (const Case& c : cases) {
        EmptyTouchAutoActionDeal* idle = WithScroll(-600);
        idle->actionIntervalAfterPreAction = c.interval;
        idle->TriggerAutoAction();
        EXPECT_FLOAT_EQ(idle->preTweener.Duration(), c.duration);
        world.Advance(c.duration + 0.05);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -350);
        // Retires this list so that it does not go on stepping while the next case advances the
        // world.
        view->gameObject()->SetActive(false);
    }
}

TEST_F(IdleStep, SetUpFindsThePagerElseTheStepLength) {
    EmptyTouchAutoActionDeal* idle = WithScroll(0);
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // Cleared so that the setup has to find the scroll view itself. With no pager present it also
    // replaces the step length of 250 by cell width plus horizontal spacing, 100 + 10 = 110, as
    // this view scrolls sideways.
    idle->scrollRect = nullptr;
    idle->CheckPageSelectOrScrollItemInfo();
    EXPECT_TRUE(idle->scrollRect);
    EXPECT_EQ(idle->elementOffset, 110);

    // The pager sits on the content, not on the component's own object, and is still found on the
    // second pass.
    auto* stepper = content->gameObject()->AddComponent<Pager>();
    idle->CheckPageSelectOrScrollItemInfo();
    EXPECT_EQ(idle->pageSelect.get(), stepper);
}

TEST_F(IdleStep, TestDisplayShowsTheTimers) {
    EmptyTouchAutoActionDeal* idle = WithPager(3);
    idle->testInfo = world.Create("Info")->AddComponent<engine::Text>();
    // One frame is enough to fill the text, and no step is due yet, so the count is still 0.
    world.Step();
    EXPECT_EQ(idle->testInfo->text.substr(0, 44), "Strip -> TouchDelay 0 -> DelayLeft 0.0 -> Af");
    EXPECT_NE(idle->testInfo->text.find("\n-> actionInterval 1 -> nextTimeLeft 2.0, Count1 0"), std::string::npos)
        << idle->testInfo->text;
}

}  // namespace
}  // namespace game
