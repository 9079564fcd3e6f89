/*
 * Runs an engine for one test while preferences and log lines are redirected. The constructor
 * swaps in the in-memory store and the destructor puts the earlier one back, so nested worlds must
 * end in reverse order of creation. Tap and FireTrigger run frames themselves; SetAxis and
 * SetButton leave stepping to the caller.
 */
#include "platform/testing/World.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiTestInput.h"

namespace engine::testing {

World::World(bool echoLog) : log_(std::make_unique<LogCapture>(echoLog)), engine_(std::make_unique<Engine>()) {
    previousPrefs_ = &Prefs::Current();
    Prefs::SetCurrent(&prefs_);
}

// The engine goes first, while the test's store and log capture are still in place to receive
// whatever its shutdown writes.
World::~World() {
    engine_.reset();
    Prefs::SetCurrent(previousPrefs_);
    log_.reset();
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(frameTime_);
}

// Rounds up, but the 1e-9 absorbs division error: 1 s at 1/60 s stays 60 frames even if the
// quotient lands just above 60.
void World::Advance(double seconds) {
    // Count whole frames so the same call always runs the same frames.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9));
    Step(frames);
}

GameObject* World::Create(std::string name) { return GameObject::Create(std::move(name)); }

bool World::Tap(GameObject* uiObject) {
    if (!UiTestInput::Tap(uiObject)) return false;
    Step();
    return true;
}

bool World::Tap(std::string_view nameOrPath) {
    if (!UiTestInput::TapNamed(nameOrPath)) return false;
    Step();
    return true;
}

void World::SetAxis(std::string name, float value) { InputSystem::Current().SetAxisValue(std::move(name), value); }

void World::SetButton(std::string_view name, bool held) {
    InputSystem& input = InputSystem::Current();
    const InputAxis* axis = input.FindAxis(name);
    const KeyCode key = axis ? (axis->positiveButton != KeyCode::None ? axis->positiveButton : axis->altPositiveButton)
                             : KeyCode::None;
    if (key == KeyCode::None) {
        Debug::LogError("World.SetButton: \"" + std::string(name) + "\" is not a button of the input settings");
        return;
    }
    if (held) input.PressKey(key);
    else input.ReleaseKey(key);
}

void World::FireTrigger(Collider* trigger, Collider* other) {
    if (!IsAlive(trigger) || !IsAlive(other)) {
        Debug::LogError("World.FireTrigger: needs two live colliders");
        return;
    }
    other->transform()->set_position(trigger->transform()->position());
    // A frame can be shorter than a fixed step, so frames run until fixedTime moves, 100 at most.
    const double fixedTime = engine_->time().fixedTime;
    for (int i = 0; i < 100 && engine_->time().fixedTime == fixedTime; ++i) Step();
}

}  // namespace engine::testing
