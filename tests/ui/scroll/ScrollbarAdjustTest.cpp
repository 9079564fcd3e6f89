/*
 * Tests a component that hides a scrollbar's own handle and shows a clone in its place, which the
 * user can drag by touching anywhere on the bar. Without a touch the value drives the clone's
 * position; between pointer down and pointer up the clone's position drives the value, which is
 * written on the next step. The clone and the optional touch area exist only after the first step,
 * so the tests step the world before they look at them or touch the bar.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/scroll/ScrollbarAdjust.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Direction = engine::Scrollbar::Direction;

// A bar 20 wide and 400 long centred on the screen origin, its handle a quarter of it.
class BarAdjust : public ::testing::Test {
protected:
    BarAdjust() {
        // The handle is cloned with its image, so the toolkit's types must be known.
        engine::RegisterUiTypes(world.engine().types());
        RegisterGameUiTypes(world.engine().types());
    }

    // Builds a new bar and overwrites the fixture's pointers, so they refer to the latest one.
    // Reset comes last because the test sets none of the component's own references and the
    // scrollbar must already be wired by then.
    ScrollbarAdjust* Bar(Direction direction, float value) {
        bar = RectTransform::Ensure(world.Create("Bar"));
        bar->set_sizeDelta({20, 400});
        bar->set_position({0, 0, 0});
        handle = RectTransform::Ensure(world.Create("Handle"));
        handle->SetParent(bar, false);
        handleImage = handle->gameObject()->AddComponent<engine::Image>();
        scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
        scrollbar->handleRect = handle;
        scrollbar->direction = direction;
        // The handle is 0.25 * 400 = 100 long, which leaves 300 of travel: its centre moves from
        // -150 to 150.
        scrollbar->set_size(0.25f);
        scrollbar->set_value(value);
        auto* adjust = bar->gameObject()->AddComponent<ScrollbarAdjust>();
        adjust->Reset();
        return adjust;
    }
    // The bar is centred on the origin, so y is also the distance from the middle of the bar.
    void Touch(ScrollbarAdjust* adjust, float y, bool release) {
        engine::PointerEventData data;
        data.position = {0, y};
        if (release) adjust->OnPointerUp(data);
        else adjust->OnPointerDown(data);
    }

    engine::testing::World world;
    RectTransform* bar = nullptr;
    RectTransform* handle = nullptr;
    engine::Image* handleImage = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
};

TEST_F(BarAdjust, CloneSitsWhereTheValueSays) {
    struct Case {
        Direction direction;
        float value, y;
    } cases[] = {
        {Direction::BottomToTop, 1, 150},
        {Direction::BottomToTop, 0, -150},
        {Direction::TopToBottom, 1, -150},  // mirrored
        {Direction::BottomToTop, 0.5f, 0},
    };
    for (const Case& c : cases) {
        ScrollbarAdjust* adjust = Bar(c.direction, c.value);
        world.Step(2);
        ASSERT_TRUE(adjust->targetCloneHandle);
        EXPECT_FALSE(handleImage->enabled());
        EXPECT_EQ(adjust->targetCloneHandle->rect().size(), Vector2(20, 100));
        EXPECT_NEAR(adjust->targetCloneHandle->anchoredPosition().y, c.y, 1e-3f) << c.value;
        // Half the travel as a share of the bar: (1 - 0.25) / 2 = 0.375, and 0.375 * 400 = 150,
        // the end position in the cases above.
        EXPECT_FLOAT_EQ(adjust->MaxOffsetValue(), 0.375f);
        // The next case builds another bar in the same world, so this one is taken out of the
        // following steps.
        bar->gameObject()->SetActive(false);
    }
}

TEST_F(BarAdjust, TouchSetsTheValueAndIsClampedToTheBar) {
    ScrollbarAdjust* adjust = Bar(Direction::BottomToTop, 0);
    world.Step();
    Touch(adjust, 60, false);
    world.Step();
    // The touch becomes a value as 60 / 300 + 0.5 = 0.7.
    EXPECT_NEAR(scrollbar->value(), 0.7f, 1e-4f);
    Touch(adjust, 390, false);  // past the end: the clone stops at the end
    // Checked before the step: the clone moves within the pointer call, while the scrollbar's
    // value waits for the next frame.
    EXPECT_EQ(adjust->targetCloneHandle->anchoredPosition(), Vector2(0, 150));
    world.Step();
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
    Touch(adjust, 60, true);  // let go: the clone follows the value again
    // The way back uses the same numbers: (0.7 - 0.5) * 300 = 60.
    scrollbar->set_value(0.7f);
    world.Step();
    EXPECT_FALSE(adjust->drag);
    EXPECT_NEAR(adjust->targetCloneHandle->anchoredPosition().y, 60, 1e-3f);

    // A handle as long as the bar has nowhere to go: the value stays put.
    scrollbar->set_size(1.0f);
    scrollbar->set_value(0.4f);
    Touch(adjust, 100, false);
    world.Step();
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.4f);
}

TEST_F(BarAdjust, TouchAreaIsAWiderInvisibleCloneBelowTheHandle) {
    ScrollbarAdjust* adjust = Bar(Direction::BottomToTop, 1);
    // Has to be set before the first step, which builds the area. It multiplies the bar's width
    // only: 20 * 3 = 60, with the length still 400.
    adjust->expandScrollBarAreaValue = 3;
    world.Step();
    ASSERT_TRUE(adjust->expandArea);
    EXPECT_EQ(adjust->expandArea->gameObject()->name(), "ExpandScrollArea");
    EXPECT_EQ(adjust->expandArea->rect().size(), Vector2(60, 400));
    auto* image = adjust->expandArea->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_LT(adjust->expandArea->GetSiblingIndex(), adjust->targetCloneHandle->GetSiblingIndex());
    // The original handle's image is switched off, so the scrollbar's target graphic has to move
    // to the clone's image.
    EXPECT_EQ(scrollbar->targetGraphic.get(), adjust->targetCloneHandle->GetComponent<engine::Image>());
}

TEST_F(BarAdjust, WithoutAHandleItSwitchesItselfOff) {
    ScrollbarAdjust* adjust = Bar(Direction::BottomToTop, 1);
    adjust->handle = nullptr;
    world.Step(2);
    EXPECT_FALSE(adjust->enabled());
    EXPECT_FALSE(adjust->targetCloneHandle);
}

}  // namespace
}  // namespace game
