/*
 * Switches the screen's sleep timeout as the application gains or loses the foreground. The first
 * instance to start claims _instance, survives scene loads and turns sleeping off; pause, focus
 * and quit callbacks then go through the same two setters. Each setter obeys its own flag and
 * leaves the timeout alone when that flag is off.
 */
#include "shell/screen/ScreenSleepManager.h"

#include <string>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"

namespace game {

using engine::Screen;

namespace {
std::string TimeOut() { return " Sleep Time Out " + std::to_string(Screen::sleepTimeout()); }
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void ScreenSleepManager::Reset() { gameObject()->set_name("ScreenSleepManager"); }

void ScreenSleepManager::Start() {
    // A later copy, for instance from a scene loaded again, removes itself before it touches the
    // timeout.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    SetScreenNeverSleep();
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    if (paused) {
        SetScreenSleepWithSystemSetting();
    } else {
        SetScreenNeverSleep();
    }
    // Logged after the switch, so the line shows the timeout now in force.
    engine::Debug::Log(std::string("OnApplicationPause : ") + Flag(paused) + TimeOut());
}

void ScreenSleepManager::OnApplicationFocus(bool focus) {
    if (focus) {
        SetScreenNeverSleep();
    } else {
        SetScreenSleepWithSystemSetting();
    }
    engine::Debug::Log(std::string("OnApplicationFocus : ") + Flag(focus) + TimeOut());
}

void ScreenSleepManager::OnApplicationQuit() {
    SetScreenSleepWithSystemSetting();
    engine::Debug::Log("OnApplicationQuit : " + TimeOut());
}

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) Screen::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) Screen::set_sleepTimeout(engine::SleepTimeout::SystemSetting);
}

}  // namespace game
