/*
 * Holds the size, density, orientation and sleep setting of the screen in one engine system,
 * behind static accessors that fetch that system on each call. The constructor fills the size and
 * density from the app settings, and the setters then write straight to the fields. Size and
 * orientation are tied in one direction: setting a fixed orientation may swap width and height,
 * while setting a size leaves the orientation field alone. Values out of range are logged and
 * dropped before anything is written.
 */
#include "platform/app/Screen.h"

#include <string>
#include <utility>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

Screen::Screen() {
    const AppSettings& s = Application::settings();
    // Each side falls back on its own, so settings of 1920 x 0 give 1920 x 720.
    width_ = s.screenWidth > 0 ? s.screenWidth : 1280;
    height_ = s.screenHeight > 0 ? s.screenHeight : 720;
    dpi_ = s.dpi;
    fullScreen_ = s.fullScreen;
    // A square screen starts as landscape, because only a height above the width makes it
    // portrait.
    orientation_ = width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// The accessors all come through here, so a value set in one call lasts only as long as AddSystem
// hands back the Screen the engine already has.
Screen& Screen::Current() { return Engine::Current().AddSystem<Screen>(); }

int Screen::width() { return Current().width_; }
int Screen::height() { return Current().height_; }
float Screen::dpi() { return Current().dpi_; }
bool Screen::fullScreen() { return Current().fullScreen_; }
Resolution Screen::currentResolution() {
    const Screen& s = Current();
    return Resolution{s.width_, s.height_, 60};
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a screen size; keeping the current one");
        return;
    }
    Screen& s = Current();
    s.width_ = width;
    s.height_ = height;
    s.fullScreen_ = fullscreen;
}

ScreenOrientation Screen::orientation() { return Current().orientation_; }

void Screen::set_orientation(ScreenOrientation value) {
    Screen& s = Current();
    if (value == ScreenOrientation::AutoRotation) {
        s.autoRotating_ = true;
        return;
    }
    // This test stands before autoRotating_ is cleared, so a refused value such as Unknown leaves
    // auto-rotation as it was.
    if (value != ScreenOrientation::Portrait && value != ScreenOrientation::PortraitUpsideDown &&
        value != ScreenOrientation::LandscapeLeft && value != ScreenOrientation::LandscapeRight) {
        Debug::LogError("Screen.orientation: " + std::to_string(static_cast<int>(value)) +
                        " is not an orientation to set; keeping the current one");
        return;
    }
    s.autoRotating_ = false;
    bool wantPortrait = IsPortrait(value);
    // Compares with the actual size rather than orientation_. From 1280 x 720, Portrait swaps to
    // 720 x 1280; PortraitUpsideDown after that finds the screen already upright and swaps
    // nothing.
    if (wantPortrait != (s.height_ > s.width_) && s.width_ != s.height_) std::swap(s.width_, s.height_);
    s.orientation_ = value;
}

bool Screen::autoRotating() { return Current().autoRotating_; }

// The flags are only stored here: set_orientation does not consult them, so a fixed orientation is
// accepted even when its flag is false.
bool Screen::autorotateToPortrait() { return Current().autorotate_[0]; }
void Screen::set_autorotateToPortrait(bool value) { Current().autorotate_[0] = value; }
bool Screen::autorotateToPortraitUpsideDown() { return Current().autorotate_[1]; }
void Screen::set_autorotateToPortraitUpsideDown(bool value) { Current().autorotate_[1] = value; }
bool Screen::autorotateToLandscapeLeft() { return Current().autorotate_[2]; }
void Screen::set_autorotateToLandscapeLeft(bool value) { Current().autorotate_[2] = value; }
bool Screen::autorotateToLandscapeRight() { return Current().autorotate_[3]; }
void Screen::set_autorotateToLandscapeRight(bool value) { Current().autorotate_[3] = value; }

int Screen::sleepTimeout() { return Current().sleepTimeout_; }
void Screen::set_sleepTimeout(int value) {
    // -2 and -1 are the named settings and 0 upwards are seconds, so refusal starts at -3.
    if (value < SleepTimeout::SystemSetting) {
        Debug::LogError("Screen.sleepTimeout: " + std::to_string(value) + " is not a time-out; keeping " +
                        std::to_string(Current().sleepTimeout_));
        return;
    }
    Current().sleepTimeout_ = value;
}

}  // namespace engine
