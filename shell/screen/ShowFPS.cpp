/*
 * Counts Update calls and, once a window has run out, turns them into a rate that OnGUI draws.
 */
#include "shell/screen/ShowFPS.h"

#include "platform/core/Format.h"
#include "platform/runtime/Time.h"
#include "platform/ui/GUI.h"

namespace game {

void ShowFPS::Start() {
    frames = 0;
    lastInterval = engine::Time::realtimeSinceStartup();
}

void ShowFPS::Update() {
    ++frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (lastInterval + updateInterval < now) {
        // Divides by the time really elapsed: 31 frames over 0.52 s give 59.62.
        currFPS = static_cast<float>(frames / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

void ShowFPS::OnGUI() { engine::GUI::Label({10, 10, 200, 30}, "FPS:" + engine::Format("{0:F2}", currFPS)); }

}  // namespace game
