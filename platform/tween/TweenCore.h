#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/UpdateType.h"

namespace engine {

// The state machine shared by every tween, sequence and delayed call: delay, loops, play
// state, callbacks and the lifetime links. Game code holds a Tween handle instead; this is
// the part the handle and the tween system drive.
//
// Positions are seconds into the tween after its delay, over all loops (0 to Total()).
// A subclass renders a position onto its property; this class decides which position is
// reached when, and which callbacks run.
class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings, written through the handle (normally before the tween starts)
    float delay = 0.0f;
    float duration = 0.0f;  // of one loop; the speed until start when speedBased
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshootOrAmplitude = kEaseDefaultParameter;
    float period = 0.0f;
    std::function<float(float)> customEase;  // wins over `ease` when set
    bool relative = false;
    bool from = false;
    bool speedBased = false;
    bool autoKill = true;
    UpdateType updateType = UpdateType::Normal;
    TweenId id;
    const Object* target = nullptr;  // identity only; never dereferenced
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // The tween dies, without any callback, once its target or its owner is destroyed. One
    // with neither belongs to the scene that was active when it was made and dies with it.
    void SetTarget(const Object* obj);
    void SetLink(const Object* owner);
    void SetOwnerScene(int sceneHandle) { ownerScene_ = sceneHandle; }
    bool LinksAlive() const;

    // The frame the tween system took it on; it takes its first step on the frame after.
    int frameAdded = -1;

    // ---- state
    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_; }
    bool nested() const { return nested_; }
    double position() const { return position_; }
    bool Endless() const { return loops < 0; }
    int LoopCount() const { return loops == 0 ? 1 : loops; }
    // Seconds over all loops, without the delay; infinite when endless.
    double Total() const;
    // Delay plus all loops: the room the tween takes inside a sequence.
    double TotalWithDelay() const { return delay + Total(); }

    // ---- driving
    // One frame of `dt` seconds of the tween's own clock (top-level tweens only).
    void Update(double dt);
    // Moves a tween held by a sequence to `time` seconds after its place in the sequence
    // (negative: before it). `forward` tells which way the sequence is moving.
    void NestedGoto(double time, bool forward);
    // Jumps to the end and runs OnComplete once; endless tweens have no end and are left alone.
    void Complete();
    // Stops for good; with `completeFirst` it jumps to the end first. OnKill runs.
    void Kill(bool completeFirst);
    // Stops for good because an owner went away: no callback, no write.
    void Drop();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start value (and before the delay), paused; Restart plays on.
    void Rewind();
    void Restart();
    // Taken over by a sequence: the tween system stops driving it.
    void MarkNested() { nested_ = true; }

    // Eased progress of one loop.
    float EaseAt(float t) const;
    // Splits a position into the loop it lies in and the fraction of that loop; the end of a
    // loop belongs to that loop, so a finished tween rests on its final value.
    void LoopAt(double position, int& loop, float& fraction) const;

protected:
    TweenCore() = default;

    // Reads start values and works out the end (and a speed-based duration).
    virtual void Begin() {}
    // Shows the tween at `to`, coming from `from`.
    virtual void Render(double from, double to) = 0;

    // Called once when the tween stops for good, however that happens.
    virtual void OnKilled() {}
    // Runs a callback, logging instead of passing on what it throws.
    void Call(const std::function<void()>& fn);

private:
    void Start();
    void Finish();

    std::shared_ptr<ObjectHandle> targetHandle_, linkHandle_;
    int ownerScene_ = 0;  // 0: none
    bool playing_ = true;
    bool delayDone_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    double delayElapsed_ = 0.0;
    double position_ = 0.0;
};

}  // namespace engine
