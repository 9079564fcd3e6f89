#pragma once

namespace engine {

// A service that takes part in the frame (input, physics, tweens, scene loading, rendering).
// Systems run in the order they were added, at the phases named below; see Engine::Frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}              // 2: input events of this frame
    virtual void OnFixedStep() {}          // 3: after FixedUpdate, each fixed step (physics)
    virtual void OnAfterUpdate() {}        // 6: with routines and timers (tweens, delayed calls)
    virtual void OnAsyncLoads() {}         // 7
    virtual void OnRender() {}             // 9: before OnGUI
    virtual void OnFrameEnd() {}           // 12: after deferred destruction (pending scene load)
};

}  // namespace engine
