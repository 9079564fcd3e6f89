#pragma once

#include "platform/core/AnimationCurve.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/UpdateType.h"

namespace engine {

// A handle on a running tween, sequence or delayed call (made by Tweens::To, the TransformTween
// helpers, Sequence::Create or Tweens::DelayedCall). Settings chain and belong before the first
// frame of the tween; the delay and the values are taken when the tween first moves.
//
// Handles are cheap to copy and stay safe after the tween is gone: an empty or dead handle
// ignores settings and controls and answers "not active", so game code may Kill a stored
// tween without checking it first.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // ---- settings
    Tween& SetEase(Ease ease);
    // Back: the overshoot; Elastic: the amplitude.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    // Elastic with amplitude and period.
    Tween& SetEase(Ease ease, float amplitude, float period);
    // A custom curve over [0, 1] of one loop; it may leave [0, 1] to overshoot.
    Tween& SetEase(std::function<float(float)> curve);
    // An animation curve over 0..1 as the ease.
    Tween& SetEase(const AnimationCurve& curve);
    // `loops` passes (-1: endless; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is an offset from the value the tween starts from.
    Tween& SetRelative(bool relative = true);
    // The duration given is a speed (units per second); the time follows from the distance
    // when the tween starts.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUpdate(UpdateType type);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // The object the tween animates: the tween dies with it, and the statics find it by it.
    Tween& SetTarget(const Object* target);
    // An owner the tween dies with (no callbacks), such as the component that started it.
    Tween& SetLink(const Object* owner);
    Tween& SetAutoKill(bool autoKill);
    // The value given to the tween becomes the start, and the property's own value (read when
    // the tween starts) the end.
    Tween& From();
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when the last loop ends (never for endless loops).
    Tween& OnComplete(std::function<void()> callback);
    // Once, when the tween is killed or ends with auto-kill; not when its target or owner is
    // destroyed.
    Tween& OnKill(std::function<void()> callback);

    // ---- controls
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    void Rewind();

    // ---- queries
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // Seconds of one loop (known for speed-based tweens once they started).
    float Duration() const;
    int Loops() const;

    explicit operator bool() const { return IsActive(); }
    TweenCore* core() const { return core_.get(); }
    const std::shared_ptr<TweenCore>& shared() const { return core_; }

protected:
    // The core while it may still run; one whose target or owner is gone is dropped here, so
    // no control can reach a destroyed object through its getter or setter.
    TweenCore* Live() const;

private:

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
