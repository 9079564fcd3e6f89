/*
 * Feeds keys, axes, touches and sensor values into the input system and reads them back through
 * the static Input calls that game code uses. The usual order is to set, step the world and then
 * read, because device events are applied in the input phase of a frame. "Down" and "up" readings
 * last a single frame, so an extra step in a test changes what it sees. Misuse, such as an unknown
 * axis name, is checked through the world's log.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// The axes come from the game's own content/settings/input.json.
class InputTest : public ::testing::Test {
protected:
    InputSystem& input() { return InputSystem::Current(); }
    testing::World world;
};

TEST_F(InputTest, UnknownAxisOrButtonIsAnErrorOnceAndReadsZero) {
    world.Step();
    EXPECT_EQ(Input::GetAxis("Horizontel"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontel"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Jumpp"));
    // Three bad reads leave two messages, one per unknown name, so a misspelt axis read on each
    // frame does not flood the log.
    EXPECT_EQ(world.log().Messages(LogType::Error).size(), 2u);
    EXPECT_TRUE(world.log().Contains("\"Horizontel\" is not set up", LogType::Error));

    for (const char* name : {"Horizontal", "Vertical", "Jump", "Fire1", "Mouse X", "Mouse Y", "Cancel", "Submit"})
        EXPECT_TRUE(input().HasAxis(name)) << name;
}

TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
    input().PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // applied at the next input phase
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // The Cancel button is bound to Escape, so it goes down, stays held and comes up on the same
    // frames as the key.
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButton("Cancel"));

    input().ReleaseKey(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // On the frame of the release the key already reads as not held, while GetKeyUp is true.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    // A second press while held is no new "down".
    input().PressKey(KeyCode::Space);
    world.Step();
    input().PressKey(KeyCode::Space);
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, KeyAxisEasesTowardItsTargetAndSnapsThroughZero) {
    // Horizontal: sensitivity 3, gravity 3, snap; 1/60 s frames move it by 0.05.
    input().PressKey(KeyCode::RightArrow);
    world.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f);
    // The raw reading skips the easing and jumps straight to the target.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    world.Step(9);
    // Ten frames have passed in all, and 10 * 0.05 is 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    // Without a limit, 30 more frames would carry the value to 2.0.
    world.Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // no overshoot

    // Snap: the opposite key drops the value to 0 before it moves on.
    input().ReleaseKey(KeyCode::RightArrow);
    input().PressKey(KeyCode::A);
    world.Step();
    // Without the snap the value would ease down from 1 and read 0.95 here.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);

    // Released: gravity brings it back to 0.
    input().ReleaseKey(KeyCode::A);
    // One frame is enough to undo 0.05; the other nine show that the value stays at 0 and does not
    // swing past it.
    world.Step(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    // Easing runs on real time: a paused game still eases its axes.
    Time::set_timeScale(0.0f);
    input().PressKey(KeyCode::UpArrow);
    world.Step(2);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.1f, 1e-5f);
}

TEST_F(InputTest, AnalogValueAndKeysGiveTheStrongerReading) {
    input().SetAxisValue("Vertical", -0.4f);
    world.Step();
    // An analog value is not eased: it is there in full after one frame, when a key would have
    // moved the axis by only 0.05.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -0.4f);
    input().PressKey(KeyCode::W);
    world.Step(20);
    // The analog -0.4 is still set, but after 20 frames the key has reached 1.0, which is larger
    // in size and wins.
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);

    // The unknown name is reported by the call itself, without waiting for a step.
    input().SetAxisValue("Steering", 1.0f);
    EXPECT_TRUE(world.log().Contains("\"Steering\"", LogType::Error));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstFingerIsTheMouse) {
    input().BeginTouch(0, {100, 200});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    input().BeginTouch(1, {500, 300});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // This hides the second finger but does not forget it: once the setting is back on, its end is
    // still reported below.
    Input::set_multiTouchEnabled(false);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::set_multiTouchEnabled(true);

    input().MoveTouch(0, {130, 190});
    input().EndTouch(1);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the old one: (130 - 100, 190 - 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 190, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);  // 30 pixels at sensitivity 0.1
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);

    input().EndTouch(0);
    world.Step();
    // A lifted finger stays listed for one frame, in its Ended phase, so that the release can be
    // seen; the next step removes it.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    world.log().Clear();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FALSE(Input::GetMouseButton(9));
    input().MoveTouch(4, {1, 1});
    world.Step();
    // One error each for reading a touch when there is none, for mouse button 9 and for moving
    // finger 4, which never went down.
    EXPECT_EQ(world.log().Count(LogType::Error), 3u);
}

TEST_F(InputTest, AccelerometerAndDeviceOrientation) {
    // Before any sensor value is set, the device counts as lying on its back, with gravity of
    // length 1 along -z.
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::FaceUp);
    input().SetAcceleration({0.5f, 0.0f, -0.8f});
    input().SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    world.Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0.5f, 0.0f, -0.8f));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(InputTest, WorldSetsAnAxisAndHoldsAButton) {
    world.SetAxis("Horizontal", -0.5f);
    world.SetButton("Jump", true);
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    world.Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    // SetButton holds the button across frames until it is told to let go, so the release has to
    // be asked for.
    world.SetButton("Jump", false);
    world.Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    world.SetButton("Jumpp", true);
    EXPECT_TRUE(world.log().Contains("\"Jumpp\" is not a button", LogType::Error));
}

}  // namespace
}  // namespace engine
