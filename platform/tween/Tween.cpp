/*
 * Passes settings and controls from a handle on to the core it shares with its copies, so a change
 * made through one copy holds for them all. Settings and controls ask Live() first and do nothing
 * when it returns null, while the settings still return the handle so that a chain carries on.
 * IsComplete, Elapsed, Duration and Loops read the core directly and keep answering after the
 * tween was killed.
 */
#include "platform/tween/Tween.h"

#include <utility>

namespace engine {

// Though const, this can change the shared core: even a query such as IsActive marks a tween with
// a lost owner as killed, and the handle's copies then see it as dead too.
TweenCore* Tween::Live() const {
    if (!core_ || core_->killed()) return nullptr;
    if (!core_->LinksAlive()) {
        core_->Drop();
        return nullptr;
    }
    return core_.get();
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Live()) {
        c->ease = ease;
        // A custom curve wins over the named ease, so it must be cleared or the new ease would
        // have no effect. The parameters go back to their defaults so that those of an earlier
        // ease don't carry over.
        c->customEase = nullptr;
        c->overshootOrAmplitude = kEaseDefaultParameter;
        c->period = 0.0f;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    // Must come first, because it resets the parameter that the next line sets.
    SetEase(ease);
    if (TweenCore* c = Live()) c->overshootOrAmplitude = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    if (TweenCore* c = Live()) c->period = period;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The curve is captured by value, so the caller's curve need not outlive the tween.
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenCore* c = Live()) c->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Live()) {
        // Any negative count is stored as -1, so -5 means endless. A 0 is stored as it is and read
        // as one pass by LoopCount().
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative or NaN delay fails the comparison and becomes 0.
    if (TweenCore* c = Live()) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = Live()) c->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* c = Live()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    if (TweenCore* c = Live()) c->updateType = type;
    return *this;
}

Tween& Tween::SetId(int id) {
    if (TweenCore* c = Live()) c->id = TweenId(id);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* c = Live()) c->id = TweenId(std::move(id));
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Goes through the core's method because the pointer and the lifetime handle have to change
    // together.
    if (TweenCore* c = Live()) c->SetTarget(target);
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    if (TweenCore* c = Live()) c->SetLink(owner);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Live()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::From() {
    if (TweenCore* c = Live()) c->from = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenCore* c = Live()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = Live()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* c = Live()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // If the target or owner is already gone, Live() drops the tween first, so OnKill doesn't run
    // even on this explicit call.
    if (TweenCore* c = Live()) c->Kill(complete);
}

void Tween::Complete() {
    if (TweenCore* c = Live()) c->Complete();
}

void Tween::Pause() {
    if (TweenCore* c = Live()) c->Pause();
}

void Tween::Play() {
    if (TweenCore* c = Live()) c->Play();
}

void Tween::Restart() {
    if (TweenCore* c = Live()) c->Restart();
}

void Tween::Rewind() {
    if (TweenCore* c = Live()) c->Rewind();
}

bool Tween::IsActive() const { return Live() != nullptr; }

// A tween waiting out its delay counts as playing. One that finished with auto-kill off is still
// active but not playing.
bool Tween::IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }

// Skips Live() so that a tween that ended and was auto-killed still reports that it completed.
bool Tween::IsComplete() const { return core_ && core_->complete(); }

float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position()) : 0.0f; }

float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }

int Tween::Loops() const { return core_ ? core_->loops : 0; }

}  // namespace engine
