/*
 * Exercises on-screen controls feeding named axes and buttons, through two static stores:
 * CarInput, where a second axis of a taken name is refused, and TouchKitInput, where it replaces
 * the first. Tests set values directly or press CarInputAxisButton components, advance frames with
 * world.Step(), then read the result back by name. Stepping matters because button edges and axis
 * movement are worked out per frame. The last test reaches the same component through the type
 * registry, by its name alone.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "platform/input/CarInput.h"
#include "platform/input/CarInputAxisButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/InputTypes.h"
#include "platform/input/TouchKitInput.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class VirtualInputTest : public ::testing::Test {
protected:
    // Each test gets its own fixture and world, so the input types have to be registered again
    // before a test looks one up by name.
    void SetUp() override { RegisterInputTypes(world.engine().types()); }
    testing::World world;
};

TEST_F(VirtualInputTest, ControlsOfOneNameShareOneCarAxis) {
    EXPECT_FALSE(CarInput::AxisExists("LeftVertical"));
    EXPECT_EQ(CarInput::GetAxis("LeftVertical"), 0.0f);

    // The first object registered keeps the name. The second is turned away with an error, so
    // writes through tilt still reach readers of "Horizontal".
    auto tilt = std::make_shared<CarInputAxis>("Horizontal");
    CarInput::RegisterAxis(tilt);
    CarInput::RegisterAxis(std::make_shared<CarInputAxis>("Horizontal"));
    EXPECT_TRUE(world.log().Contains("already an axis", LogType::Error));
    EXPECT_EQ(CarInput::AxisReference("Horizontal"), tilt);

    tilt->set_value(0.7f);
    EXPECT_FLOAT_EQ(CarInput::GetAxis("Horizontal"), 0.7f);
    // Writing by name changes the registered object itself, so tilt goes from 0.7 to -1.
    CarInput::SetAxisNegative("Horizontal");
    EXPECT_EQ(tilt->value(), -1.0f);

    // Setting a name no control registered makes the axis.
    CarInput::SetAxisPositive("Vertical");
    EXPECT_EQ(CarInput::GetAxisRaw("Vertical"), 1.0f);
    CarInput::SetAxisZero("Vertical");
    EXPECT_EQ(CarInput::GetAxis("Vertical"), 0.0f);

    CarInput::UnregisterAxis("Horizontal");
    EXPECT_FALSE(CarInput::AxisExists("Horizontal"));
}

TEST_F(VirtualInputTest, CarButtonIsDownForTheWholeNextFrame) {
    world.Step();
    // The press falls between two steps. It counts as held at once, but its down edge shows after
    // the next step and is gone one step later.
    CarInput::SetButtonDown("Jump");
    EXPECT_TRUE(CarInput::GetButton("Jump"));
    EXPECT_FALSE(CarInput::GetButtonDown("Jump"));
    world.Step();
    EXPECT_TRUE(CarInput::GetButtonDown("Jump"));
    world.Step();
    EXPECT_FALSE(CarInput::GetButtonDown("Jump"));
    CarInput::SetButtonUp("Jump");
    world.Step();
    EXPECT_TRUE(CarInput::GetButtonUp("Jump"));
    EXPECT_FALSE(CarInput::GetButton("Jump"));
}

TEST_F(VirtualInputTest, RawInputOfTheSameNameDrivesTheCarToo) {
    CarInput::SetAxis("Horizontal", 0.2f);
    // The raw value wins outright: the result is exactly -1, not the sum -0.8.
    InputSystem::Current().SetAxisValue("Horizontal", -1.0f);
    // No control touches "Jump" here; the Space key alone has to reach it.
    InputSystem::Current().PressKey(KeyCode::Space);
    world.Step();
    EXPECT_EQ(CarInput::GetAxis("Horizontal"), -1.0f);
    EXPECT_TRUE(CarInput::GetButton("Jump"));
    EXPECT_TRUE(CarInput::GetButtonDown("Jump"));
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

TEST_F(VirtualInputTest, AxisButtonsMoveTheirAxisAndTakeTurns) {
    // Two steering buttons of one axis; 3 units/s in 1/60 s frames is 0.05 a frame.
    auto* right = world.Create("Right")->AddComponent<CarInputAxisButton>();
    right->axisName = "Horizontal";
    auto* left = world.Create("Left")->AddComponent<CarInputAxisButton>();
    left->axisName = "Horizontal";
    left->axisValue = -1.0f;
    // One step lets both components start before the axis they share is looked up.
    world.Step();
    auto axis = CarInput::AxisReference("Horizontal");
    ASSERT_TRUE(axis);

    right->OnPointerDown();
    // 10 frames of 0.05 take the axis from 0 to 0.5.
    world.Step(10);
    EXPECT_NEAR(axis->value(), 0.5f, 1e-4f);
    left->OnPointerDown();  // the newer press wins while both are held
    // The axis travels towards -1 from where it stood: 0.5 - 4 x 0.05 = 0.3.
    world.Step(4);
    EXPECT_NEAR(axis->value(), 0.3f, 1e-4f);
    left->OnPointerUp();  // the button still held takes the axis back
    // Back towards +1: 0.3 + 6 x 0.05 = 0.6.
    world.Step(6);
    EXPECT_NEAR(axis->value(), 0.6f, 1e-4f);
    right->OnPointerUp();
    // With no button held the axis returns to the centre at the same speed, so 0.6 needs 12
    // frames.
    world.Step(12);
    EXPECT_NEAR(axis->value(), 0.0f, 1e-4f);

    // Paused: nothing moves.
    Time::set_timeScale(0.0f);
    right->OnPointerDown();
    world.Step(5);
    EXPECT_EQ(axis->value(), 0.0f);
    Time::set_timeScale(1.0f);
    // The button pressed during the pause is still held, so 5 running frames give 5 x 0.05 = 0.25.
    world.Step(5);
    EXPECT_NEAR(axis->value(), 0.25f, 1e-4f);

    // Hiding the pressed pedal centres its axis.
    right->gameObject()->SetActive(false);
    EXPECT_EQ(axis->value(), 0.0f);
}

TEST_F(VirtualInputTest, TouchKitAxesBelongToTheControlThatRegisteredThem) {
    auto dinosaurStick = std::make_shared<TouchKitAxis>("VerticalAni");
    TouchKitInput::RegisterAxis(dinosaurStick);
    dinosaurStick->set_value(-0.6f);
    EXPECT_FLOAT_EQ(TouchKitInput::GetAxis("VerticalAni"), -0.6f);
    EXPECT_EQ(TouchKitInput::GetAxis("TX"), 0.0f);

    auto overlay = std::make_shared<TouchKitAxis>("VerticalAni");
    // The newer axis takes over the name, so reads give its initial 0 instead of -0.6.
    TouchKitInput::RegisterAxis(overlay);
    EXPECT_EQ(TouchKitInput::GetAxis("VerticalAni"), 0.0f);
    TouchKitInput::UnregisterAxis(dinosaurStick);  // not the registered one: no effect
    EXPECT_TRUE(TouchKitInput::AxisExists("VerticalAni"));
    TouchKitInput::UnregisterAxis(overlay);
    EXPECT_FALSE(TouchKitInput::AxisExists("VerticalAni"));
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

TEST_F(VirtualInputTest, AxisButtonIsMadeFromContentByName) {
    auto component = world.engine().types().Create("CarInputAxisButton");
    ASSERT_TRUE(component);
    const TypeInfo* type = world.engine().types().Find("CarInputAxisButton");
    // The null test comes first, so a missing type fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(type && type->FindField("axisValue") && type->FindMethod("OnPointerDown"));
    ASSERT_TRUE(world.engine().types().FindEnum("KeyCode"));
    EXPECT_EQ(world.engine().types().FindEnum("KeyCode")->Parse("Escape"), static_cast<int64_t>(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
