/*
 * Sends taps, mouse presses, touches and a tap by object path through InputSystem and counts the
 * clicks that arrive at a Button. Input takes effect when the world steps, and the counter runs on
 * through the test, so each expected value builds on the one before.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

using uitest::UiScene;

TEST(InputBridge, TouchesMouseAndScriptedTapsReachTheUi) {
    UiScene ui(true);
    InputSystem& input = InputSystem::Current();
    auto* image = ui.Add<Image>("button", 100, 100, 100, 100);
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    input.Tap({150, 150, 0});  // down this frame, up the next: one click, not two
    ui.world.Step(3);
    EXPECT_EQ(clicks, 1);

    input.SetMousePosition({150, 150, 0});
    input.PressMouseButton(0);
    // The step between press and release lets the UI see them in separate frames.
    ui.world.Step();
    input.ReleaseMouseButton(0);
    ui.world.Step();
    EXPECT_EQ(clicks, 2);

    input.BeginTouch(3, {150, 150, 0});
    ui.world.Step();
    input.MoveTouch(3, {400, 150, 0});  // slid off the button: no click
    ui.world.Step();
    input.EndTouch(3);
    ui.world.Step();
    EXPECT_EQ(clicks, 2);

    ASSERT_TRUE(input.objectTapHandler());
    EXPECT_TRUE(input.objectTapHandler()("Canvas/button"));
    ui.world.Step();
    EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace engine
