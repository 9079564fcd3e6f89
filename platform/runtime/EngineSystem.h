#pragma once

namespace engine {

// A system's place inside each phase of the frame, lowest first. Each system declares its
// own, so the order never depends on which system happened to be used first.
enum class SystemOrder : int {
    Input = 100,        // this frame's input events
    Controls = 150,     // virtual controls that read them
    UiEvents = 200,     // pointer events at the input phase; layout at the render phase
    Physics = 300,
    Tweens = 400,       // before layout, which runs at the render phase
    Services = 500,     // simulated SDKs delivering their events
    Scenes = 600,       // asynchronous loads; the pending single load at the frame's end
    Rendering = 700,    // after layout (UiEvents) at the render phase
    Default = 800,
    FrameEndCommit = 900,  // last at the frame's end: after the scene load, what the frame wrote is kept
};

// A service that takes part in the frame (input, physics, tweens, scene loading, rendering).
// Systems run at the phases named below (see Engine::Frame), inside each phase by order().
// To take part in the end of the frame, override OnFrameEnd and declare the place; a system
// added with order() == FrameEndCommit runs after everything else of the frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual SystemOrder order() const { return SystemOrder::Default; }
    virtual void OnInput() {}              // 2: input events of this frame
    virtual void OnFixedStep() {}          // 4: after FixedUpdate, each fixed step (physics)
    virtual void OnAfterUpdate() {}        // 6: with routines and timers (tweens, delayed calls)
    virtual void OnAsyncLoads() {}         // 7
    virtual void OnRender() {}             // 9: before OnGUI
    virtual void OnAfterGUI() {}           // 9: after OnGUI, the frame's picture is complete
    virtual void OnFrameEnd() {}           // 12: after deferred destruction (pending scene load)
};

}  // namespace engine
