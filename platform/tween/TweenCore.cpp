/*
 * Works out which position a tween reaches on each step and which callbacks follow, and leaves
 * showing it to the subclass's Render. Update drives a top-level tween by time passed, while
 * NestedGoto puts one held by a sequence at a given time, in either direction. Both call Start on
 * first reaching the tween's own time, so that Begin runs before the first Render. Callbacks may
 * kill or move the tween, so its state is tested again before a step goes on; nothing here clears
 * killed_.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"

namespace engine {
namespace {

// Frame times are sums of floats: a 0.5 s tween on 1/60 s frames ends on frame 30, not 31.
constexpr double kSlack = 1e-6;

}  // namespace

void TweenCore::SetTarget(const Object* obj) {
    target = obj;
    // The shared handle can still be asked whether the object is alive after the object itself is
    // gone, which the bare pointer cannot.
    targetHandle_ = obj ? obj->handle() : nullptr;
}

void TweenCore::SetLink(const Object* owner) { linkHandle_ = owner ? owner->handle() : nullptr; }

bool TweenCore::LinksAlive() const {
    // Once a target or link is set the scene no longer counts, so such a tween can outlive the
    // scene it was made in. With both set, both must be alive.
    if (targetHandle_ || linkHandle_)
        return (!targetHandle_ || targetHandle_->alive) && (!linkHandle_ || linkHandle_->alive);
    // Scene handles are never reused, so a scene loaded again is another owner.
    return ownerScene_ == 0 || SceneGraph::Current().FindScene(ownerScene_) != nullptr;
}

double TweenCore::Total() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    // Written as a negation so that a NaN duration also counts as no length.
    if (!(duration > 0.0f)) return 0.0;
    return static_cast<double>(duration) * LoopCount();
}

float TweenCore::EaseAt(float t) const {
    if (customEase) return customEase(t);
    return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

// With a duration of 2 and 3 loops, position 5 gives loop 2 at fraction 0.5. Position 4 divides
// evenly, so it steps back to loop 1 at fraction 1 instead of loop 2 at 0.
void TweenCore::LoopAt(double pos, int& loop, float& fraction) const {
    if (!(duration > 0.0f)) {
        loop = Endless() ? 0 : LoopCount() - 1;
        fraction = 1.0f;
        return;
    }
    const double d = duration;
    if (pos < d) {  // the common case: inside the first loop
        loop = 0;
        fraction = pos > 0.0 ? static_cast<float>(pos / d) : 0.0f;
        return;
    }
    // Positions are never negative, so truncation is floor (and much cheaper than the call).
    const double q = pos / d;
    // Converting a double too large for long long is undefined, so huge quotients take the floor
    // call.
    double n = q < 1e15 ? static_cast<double>(static_cast<long long>(q)) : std::floor(q);
    double local = pos - n * d;
    if (n > 0.0 && local <= 0.0) {
        n -= 1.0;
        local = d;
    }
    if (!Endless() && n >= LoopCount()) {
        n = LoopCount() - 1;
        local = d;
    }
    // The cap keeps the cast within int on very long endless tweens, with room for the loop number
    // plus one.
    loop = static_cast<int>(std::min(n, static_cast<double>(INT_MAX - 1)));
    fraction = static_cast<float>(local / d);
}

// Only callbacks are guarded here; what Begin or Render throws goes on to the caller.
void TweenCore::Call(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Tween callback failed with an unknown exception");
    }
}

void TweenCore::Start() {
    // Set before Begin and the callback so that a control called from there doesn't start the
    // tween again. Rewind leaves it set, so a restarted tween keeps its start values and doesn't
    // repeat OnStart.
    started_ = true;
    Begin();
    // A copy: the callback may replace the tween's callbacks while it runs.
    if (onStart) Call(std::function<void()>(onStart));
}

void TweenCore::Finish() {
    complete_ = true;
    if (onComplete) Call(std::function<void()>(onComplete));
    // A callback that restarts the tween clears complete_, which spares it from auto-kill.
    if (complete_ && autoKill && !killed_) {
        killed_ = true;
        OnKilled();
        if (onKill) Call(std::function<void()>(onKill));
    }
}

void TweenCore::Update(double dt) {
    if (killed_ || complete_ || !playing_ || !(dt > 0.0)) return;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kSlack < delay) return;
        delayDone_ = true;
        // The time beyond the delay goes into the tween: with a delay of 1, 0.95 elapsed and a
        // step of 0.1, it starts 0.05 in. The max covers a delay that ended early through the
        // slack.
        dt = std::max(0.0, delayElapsed_ - delay);
        if (!started_) {
            Start();
            if (killed_) return;
        }
    }
    // Read after Start, since Begin may replace a speed with the real duration. For an endless
    // tween it is infinite, so the step never counts as finished.
    const double total = Total();
    double next = position_ + dt;
    const bool finished = next + kSlack >= total;
    if (finished) next = total;
    const double prev = position_;
    position_ = next;
    Render(prev, next);
    if (killed_) return;
    if (onUpdate) {
        Call(onUpdate);
        if (killed_ || position_ != next) return;  // killed, rewound or restarted by the callback
    }
    if (finished) Finish();
}

void TweenCore::NestedGoto(double time, bool forward) {
    if (killed_) return;
    // The exact end of the delay belongs to the tween when moving forward and to the time before
    // it when moving back, so a sequence running backwards returns the tween to its start value.
    if (time < delay || (!forward && time <= delay)) {
        if (started_ && position_ > 0.0) {
            const double prev = position_;
            position_ = 0.0;
            Render(prev, 0.0);
            if (killed_) return;
            Call(onUpdate);
        }
        complete_ = false;
        return;
    }
    if (!started_) {
        Start();
        if (killed_) return;
    }
    const double total = Total();
    const double next = std::min(time - delay, total);
    const double prev = position_;
    position_ = next;
    Render(prev, next);
    if (killed_) return;
    Call(onUpdate);
    if (killed_) return;
    const bool atEnd = next + kSlack >= total;
    // OnComplete runs only on the way forward, and again after the tween has moved back off its
    // end. Auto-kill is not applied, so the sequence can still play the tween back.
    if (forward && atEnd && !complete_) {
        complete_ = true;
        if (onComplete) Call(std::function<void()>(onComplete));
    } else if (!atEnd) {
        complete_ = false;
    }
}

void TweenCore::Complete() {
    // A nested tween is left alone because its position is set by its sequence.
    if (killed_ || complete_ || nested_ || Endless()) return;
    if (!started_) {
        delayDone_ = true;
        Start();
        if (killed_) return;
    }
    const double prev = position_;
    const double total = Total();
    position_ = total;
    Render(prev, total);
    if (killed_) return;
    Call(onUpdate);
    if (killed_ || position_ != total) return;
    Finish();
}

void TweenCore::Kill(bool completeFirst) {
    if (killed_) return;
    if (completeFirst) Complete();
    // Complete may already have auto-killed the tween and run OnKill, which must not run twice.
    if (killed_) return;
    killed_ = true;
    OnKilled();
    if (onKill) Call(std::function<void()>(onKill));
}

void TweenCore::Drop() {
    if (killed_) return;
    killed_ = true;
    OnKilled();
}

void TweenCore::Rewind() {
    if (killed_ || nested_) return;
    if (started_ && position_ > 0.0) {
        const double prev = position_;
        position_ = 0.0;
        Render(prev, 0.0);
    }
    position_ = 0.0;
    delayElapsed_ = 0.0;
    delayDone_ = false;
    complete_ = false;
    playing_ = false;
}

void TweenCore::Restart() {
    Rewind();
    // Rewind pauses the tween, so play is switched on only afterwards.
    if (!killed_ && !nested_) playing_ = true;
}

}  // namespace engine
