#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/tween/TweenCore.h"

namespace engine {

struct TimeState;

// Drives the tweens of one engine at the timers' phase of the frame, in creation order, each
// on its own clock. A tween whose target or owner is gone is dropped before it writes again.
// Like every timer, a tween counts from the frame after the one it was made in, so a delayed
// call, an Invoke and a wait of the same delay made together fire together.
class TweenSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Tweens; }
    explicit TweenSystem(const TimeState& time);

    // The system of the running engine, added on first use.
    static TweenSystem& Current();

    void Add(std::shared_ptr<TweenCore> tween);
    void OnAfterUpdate() override;
    // One pass with explicit clocks (the frame calls this with the engine's clock).
    void Advance(double scaledDelta, double unscaledDelta, double realDelta);

    // Top-level tweens in creation order, and the ones inside their sequences, live ones only.
    // The walk is over a snapshot, so `fn` may create and kill tweens.
    void ForEachLive(const std::function<void(TweenCore&)>& fn, bool includeNested = true);
    int CountPlaying() const;

private:
    const TimeState& time_;
    double lastRealtime_;
    int frame_ = -1;  // the frame being stepped; tweens taken on in it wait for the next
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
