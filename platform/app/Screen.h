#pragma once

#include "platform/runtime/EngineSystem.h"

namespace engine {

enum class ScreenOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The device screen of the current engine, as the headless host keeps it: the size starts
// from the app settings (1280 x 720 when they give none) and changes only through
// SetResolution or a turn between portrait and landscape. Width and height are never 0.
class Screen final : public EngineSystem {
public:
    Screen();

    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static Resolution currentResolution();
    // Sizes below 1 are refused with an error line and change nothing.
    static void SetResolution(int width, int height, bool fullscreen);

    // The orientation the screen shows now: never AutoRotation. Setting a fixed orientation
    // turns the screen (width and height swap when it goes between portrait and landscape);
    // setting AutoRotation hands the choice to the device and keeps the current orientation
    // until the device turns. Unknown is refused with an error line.
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation value);
    // Whether the screen follows the device (the last orientation set was AutoRotation).
    static bool autoRotating();

    // The orientations AutoRotation may turn to; all allowed by default.
    static bool autorotateToPortrait();
    static void set_autorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void set_autorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void set_autorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void set_autorotateToLandscapeRight(bool value);

    // Seconds without input before the screen dims, or SleepTimeout::NeverSleep /
    // SleepTimeout::SystemSetting (the default).
    static int sleepTimeout();
    static void set_sleepTimeout(int value);

private:
    static Screen& Current();

    int width_;
    int height_;
    float dpi_;
    bool fullScreen_;
    ScreenOrientation orientation_;
    bool autoRotating_ = false;
    bool autorotate_[4] = {true, true, true, true};  // portrait, upside down, left, right
    int sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
