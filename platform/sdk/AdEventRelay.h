#pragma once

#include <functional>

#include "platform/runtime/EngineSystem.h"
#include "platform/sdk/DeferredQueue.h"

namespace engine {

// Delivers the ad SDK's callbacks on the main thread, in the update phase of a later frame
// than the call that caused them, the way a native SDK's callbacks come back through the
// message loop. A caller therefore never sees an event inside its own call.
class AdEventRelay final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Services; }
    static AdEventRelay& Current();

    // Main thread. Runs `action` no sooner than the frame after this one plus `delayFrames`,
    // and not before `delaySeconds` of real time (the game's time scale does not slow an SDK).
    void Post(std::function<void()> action, double delaySeconds = 0.0, int delayFrames = 0);

    size_t pendingCount() const { return queue_.size(); }

    void OnAfterUpdate() override;

private:
    DeferredQueue queue_;
};

}  // namespace engine
