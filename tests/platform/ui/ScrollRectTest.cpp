#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace engine {
namespace {

using uitest::UiScene;

// A 200 x 200 vertical scroll view at (100, 100) over a 1000 high content anchored at its top.
struct ScrollView {
    explicit ScrollView(UiScene& ui, ScrollRect::MovementType type) {
        auto* image = ui.Add<Image>("scroll", 100, 100, 200, 200);
        image->gameObject()->AddComponent<RectMask2D>();
        scroll = image->gameObject()->AddComponent<ScrollRect>();
        content = ui.Rect("content", 0, 0, 1, 1, image->rectTransform());
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->set_sizeDelta({0, 1000});
        content->set_anchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = type;
        scroll->inertia = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { reported.push_back(v.y); });
    }
    // Presses at (200, y0), passes the drag threshold, then moves to y1 and, if asked, lets go.
    void Drag(UiScene& ui, float y0, float y1, bool release = true) {
        EventSystem* es = ui.eventSystem;
        es->SubmitPointerDown({200, y0});
        es->SubmitPointerMove({200, y0 + (y1 > y0 ? 15.0f : -15.0f)});
        es->SubmitPointerMove({200, y1});
        if (release) es->SubmitPointerUp({200, y1});
        ui.world.Step();
    }
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<float> reported;
};

TEST(ScrollRects, ClampedContentStaysInsideAndReportsItsNormalizedPosition) {
    UiScene ui;
    ScrollView view(ui, ScrollRect::MovementType::Clamped);
    ui.world.Step();
    EXPECT_FLOAT_EQ(view.scroll->verticalNormalizedPosition(), 1);  // at the top

    // The first 15 px only pass the drag threshold; the content follows the finger after that.
    view.Drag(ui, 150, 465);  // content up by 300 of its 800 hidden units
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(view.scroll->verticalNormalizedPosition(), 0.625f);
    ASSERT_FALSE(view.reported.empty());
    EXPECT_FLOAT_EQ(view.reported.back(), 0.625f);

    view.Drag(ui, 250, -500);  // far past the top end
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(view.scroll->verticalNormalizedPosition(), 1);
    view.Drag(ui, 150, 2000);  // far past the bottom end
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 800);
    EXPECT_FLOAT_EQ(view.scroll->verticalNormalizedPosition(), 0);

    view.scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 400);
    view.scroll->set_verticalNormalizedPosition(1.5f);  // outside 0..1: pulled back by the clamp
    ui.world.Step();
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(view.reported.back(), 1);
}

TEST(ScrollRects, ElasticContentSpringsBackOnUnscaledTimeAndInertiaGlides) {
    UiScene ui;
    ScrollView view(ui, ScrollRect::MovementType::Elastic);
    Time::set_timeScale(0);  // a paused game still scrolls
    ui.world.Step();
    view.Drag(ui, 250, 135, false);  // pulls the top of the content 100 down into the view
    const float pulled = view.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);  // resists: less than the finger moved
    ui.eventSystem->SubmitPointerUp({200, 135});
    ui.world.Advance(1.0);
    EXPECT_NEAR(view.content->anchoredPosition().y, 0, 0.5f);

    view.scroll->set_verticalNormalizedPosition(0.5f);  // mid-list, away from both ends
    view.scroll->inertia = true;
    view.scroll->set_velocity({0, 500});
    ui.world.Step();
    const float afterOne = view.content->anchoredPosition().y;
    EXPECT_GT(afterOne, 400);
    ui.world.Advance(1.0);
    const float later = view.content->anchoredPosition().y;
    EXPECT_GT(later, afterOne);
    EXPECT_LT(view.scroll->velocity().y, 500 * 0.2f);  // slowed to 0.135 of it per second
    view.scroll->StopMovement();
    ui.world.Step();
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, later);
}

TEST(ScrollRects, DraggingFromAButtonScrollsInsteadOfClicking) {
    UiScene ui;
    ScrollView view(ui, ScrollRect::MovementType::Clamped);
    auto* image = ui.Add<Image>("item", 0, 900, 200, 100, view.content);  // the top row
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    view.Drag(ui, 250, 365);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 100);
}

TEST(ScrollRects, LinkedScrollbarFollowsAndDrivesTheContent) {
    UiScene ui;
    ScrollView view(ui, ScrollRect::MovementType::Clamped);
    RectTransform* bar = ui.Rect("bar", 300, 100, 20, 200);
    RectTransform* handle = ui.Rect("handle", 0, 0, 0, 0, bar);
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    view.scroll->verticalScrollbar = scrollbar;
    ui.world.Step();
    EXPECT_FLOAT_EQ(scrollbar->size(), 0.2f);  // 200 of 1000 in view
    EXPECT_FLOAT_EQ(scrollbar->value(), 1);
    EXPECT_EQ(handle->WorldRect(), Rect(300, 260, 20, 40));

    scrollbar->set_value(0.25f);
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 600);
    view.Drag(ui, 250, 135);
    ui.world.Step();
    EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 500);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.375f);
}

}  // namespace
}  // namespace engine
