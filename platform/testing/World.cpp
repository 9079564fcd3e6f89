#include "platform/testing/World.h"

#include <cmath>

#include "platform/prefs/Prefs.h"

namespace engine::testing {

World::World(bool echoLog) : log_(std::make_unique<LogCapture>(echoLog)), engine_(std::make_unique<Engine>()) {
    previousPrefs_ = &Prefs::Current();
    Prefs::SetCurrent(&prefs_);
}

World::~World() {
    engine_.reset();
    Prefs::SetCurrent(previousPrefs_);
    log_.reset();
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(frameTime_);
}

void World::Advance(double seconds) {
    // Count whole frames so the same call always runs the same frames.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9));
    Step(frames);
}

GameObject* World::Create(std::string name) { return GameObject::Create(std::move(name)); }

}  // namespace engine::testing
