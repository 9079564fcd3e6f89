#pragma once

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/runtime/Engine.h"

namespace engine::testing {

// A fresh engine for one test: a manual clock (1/60 s frames unless told otherwise), an
// empty in-memory preference store, and a capture of every log line, so expected errors are
// asserted instead of printed.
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

private:
    std::unique_ptr<LogCapture> log_;
    MemoryPrefStore prefs_;
    PrefStore* previousPrefs_ = nullptr;
    std::unique_ptr<Engine> engine_;
    double frameTime_ = 1.0 / 60.0;
};

}  // namespace engine::testing
