#include "platform/sdk/AdEventRelay.h"

#include <algorithm>

#include "platform/runtime/Engine.h"

namespace engine {

AdEventRelay& AdEventRelay::Current() { return Engine::Current().AddSystem<AdEventRelay>(); }

void AdEventRelay::Post(std::function<void()> action, double delaySeconds, int delayFrames) {
    const TimeState& t = Engine::Current().time();
    queue_.Post(t.frameCount + 1 + std::max(0, delayFrames), t.realtime + std::max(0.0, delaySeconds),
                std::move(action));
}

void AdEventRelay::OnAfterUpdate() {
    const TimeState& t = Engine::Current().time();
    // A little slack so that a delay of whole seconds is met by the frame that reaches it.
    queue_.RunDue(t.frameCount, t.realtime + 1e-9);
}

}  // namespace engine
