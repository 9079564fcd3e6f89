/*
 * Gives the game float readings of the current engine's TimeState, which is kept in double.
 * deltaTime and time switch to the fixed clock during a fixed step; the other readers return the
 * same field in either phase. The setters log bad input and leave the old value in place.
 */
#include "platform/runtime/Time.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {
TimeState& State() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    // With the default step, code called inside a fixed step reads 0.02 here, however long the
    // frame took.
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
void Time::set_fixedDeltaTime(float value) {
    // The negated test turns away NaN along with zero and negative values; isfinite stops
    // infinity.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("fixedDeltaTime must be a positive number");
        return;
    }
    State().fixedDeltaTime = value;
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
void Time::set_maximumDeltaTime(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("maximumDeltaTime must be a positive number");
        return;
    }
    State().maximumDeltaTime = value;
}
float Time::timeScale() { return static_cast<float>(State().timeScale); }
void Time::set_timeScale(float value) {
    // Zero is accepted here, unlike in the two setters above.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Debug::LogError("timeScale must be a finite number of at least 0, got " + std::to_string(value));
        return;
    }
    State().timeScale = value;
}
int Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
