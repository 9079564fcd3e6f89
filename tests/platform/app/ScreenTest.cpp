/*
 * Checks the rules for screen size, orientation and sleep timeout, which start from the settings
 * that SetUp loads through the data path. Accepted values are read back through Screen's static
 * getters; refused ones must log an error and leave the previous value in place.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetDataPath(std::string(CARPARK_SOURCE_DIR) + "/content"); }
    testing::World world;
};

TEST_F(ScreenTest, SizeStartsFromTheSettingsAndIsNeverZero) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

    Screen::SetResolution(853, 480, true);
    EXPECT_EQ(Screen::currentResolution().width, 853);
    EXPECT_EQ(Screen::height(), 480);

    for (auto [w, h] : {std::pair{0, 480}, {853, 0}, {-5, -5}}) {
        world.log().Clear();
        // A refused size changes nothing at all: the call also asks for windowed mode, yet full
        // screen stays on from the accepted call.
        Screen::SetResolution(w, h, false);
        EXPECT_EQ(Screen::width(), 853);
        EXPECT_EQ(Screen::height(), 480);
        EXPECT_TRUE(Screen::fullScreen());
        EXPECT_EQ(world.log().Count(LogType::Error), 1u);
    }
}

TEST_F(ScreenTest, TurningBetweenPortraitAndLandscapeSwapsTheSides) {
    // 1280 by 720 becomes 720 by 1280. The upside-down turn that follows stays in portrait, so the
    // sides are not swapped again.
    Screen::set_orientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::set_orientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 720);

    // Auto-rotation keeps what is shown until the device turns.
    Screen::set_orientation(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autoRotating());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);

    Screen::set_orientation(ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(Screen::autoRotating());
    EXPECT_EQ(Screen::width(), 1280);

    Screen::set_orientation(ScreenOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_TRUE(world.log().Contains("orientation", LogType::Error));
}

TEST_F(ScreenTest, SleepTimeoutTakesSecondsAndTheTwoSpecialValues) {
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::set_sleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    Screen::set_sleepTimeout(30);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
    // NeverSleep is -1, so not every negative value is wrong, but -3 has no meaning and the 30
    // seconds stay. The single error shows that the earlier values were accepted.
    Screen::set_sleepTimeout(-3);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
