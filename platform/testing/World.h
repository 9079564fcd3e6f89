#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/runtime/Engine.h"

namespace engine {
class Collider;
}

namespace engine::testing {

// A fresh engine for one test: a manual clock (1/60 s frames unless told otherwise), an
// empty in-memory preference store, and a capture of every log line, so expected errors are
// asserted instead of printed. Helpers drive it the way a player would: taps on UI objects,
// named axes and buttons, bodies brought into triggers.
class World {
public:
    explicit World(bool echoLog = false);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *engine_; }
    LogCapture& log() { return *log_; }
    PrefStore& prefs() { return prefs_; }

    // Runs `frames` frames of the frame time.
    void Step(int frames = 1);
    // Runs frames until at least `seconds` of real time have passed.
    void Advance(double seconds);
    void set_frameTime(double seconds) { frameTime_ = seconds; }
    double frameTime() const { return frameTime_; }

    GameObject* Create(std::string name = "Object");

    // Taps the UI object (a press and release at its centre, on whatever is topmost there) and
    // runs the frame that delivers it. False, with an error line, when nothing can be tapped.
    bool Tap(GameObject* uiObject);
    // The same for the active object of that name or path ("Canvas/Panel/Play").
    bool Tap(std::string_view nameOrPath);
    // Holds a named axis at `value` (-1..1) from the next frame on, as a stick would.
    void SetAxis(std::string name, float value);
    // Holds or lets go of a named button (its positive key) from the next frame on.
    void SetButton(std::string_view name, bool held);
    // Brings `other`'s object to the centre of `trigger` and runs frames until a fixed step has
    // run, so the trigger's enter (and the physics it causes) has been delivered.
    void FireTrigger(Collider* trigger, Collider* other);

private:
    std::unique_ptr<LogCapture> log_;
    MemoryPrefStore prefs_;
    PrefStore* previousPrefs_ = nullptr;
    std::unique_ptr<Engine> engine_;
    double frameTime_ = 1.0 / 60.0;
};

}  // namespace engine::testing
