/*
 * Simulates particles as a list of ages plus a clock for the emission cycle. Play, Pause and Stop
 * only switch the state and reset counters, on this system or its children too; Advance does the
 * work over time. It ages particles, drops expired ones, then emits and moves the clock if
 * playing. Activation registers the system with the current render system, and deactivation or
 * destruction removes it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace engine {

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Only a stopped system starts its cycle afresh; a paused one resumes with its clock and
        // emission debt.
        if (p.state_ == State::Stopped) {
            p.time_ = 0.0f;
            p.emitDebt_ = 0.0f;
        }
        p.state_ = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.time_ = 0.0f;
        p.emitDebt_ = 0.0f;
        if (behavior == StopBehavior::StopEmittingAndClear) p.ages_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Births beyond maxParticles are dropped, not owed for later, and emitted_ counts only those
    // that happened.
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < main.maxParticles; ++i) {
        ages_.push_back(0.0f);
        ++emitted_;
    }
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emission.enabled && (main.loop || time_ < main.duration);
}

void ParticleSystem::Advance(float seconds) {
    // Writing the test as !(seconds > 0) also turns away NaN. A stopped system passes, so its
    // remaining particles still age and expire.
    if (state_ == State::Paused || !(seconds > 0) || !std::isfinite(seconds)) return;
    // A negative speed counts as 0, which keeps dt a valid upper limit for the clamp below.
    const float dt = seconds * std::max(main.simulationSpeed, 0.0f);
    for (float& age : ages_) age += dt;
    std::erase_if(ages_, [this](float age) { return age >= main.startLifetime; });
    if (state_ != State::Playing) return;
    float emitting = dt;
    // A one-shot system emits only for what is left of its cycle: duration 5, clock 4.9 and dt 0.3
    // give 0.1.
    if (!main.loop) emitting = std::clamp(main.duration - time_, 0.0f, dt);
    if (emission.enabled && emission.rateOverTime > 0) {
        // Fractions of a particle carry over between steps. At rate 10 and 0.25 seconds the debt
        // is 2.5: 2 are born and 0.5 stays, so the next step bears 3.
        emitDebt_ += emission.rateOverTime * emitting;
        const int born = static_cast<int>(std::floor(emitDebt_));
        emitDebt_ -= static_cast<float>(born);
        Emit(born);
    }
    time_ += dt;
    if (main.loop && main.duration > 0) {
        // The overshoot is kept, so 5.2 in a cycle of 5 goes on from 0.2.
        time_ = std::fmod(time_, main.duration);
    } else if (!main.loop && time_ >= main.duration) {
        // A finished one-shot cycle: the system stops once its particles are gone.
        time_ = main.duration;
        if (ages_.empty()) {
            state_ = State::Stopped;
            time_ = 0.0f;
        }
    }
}

void ParticleSystem::OnActivated() {
    RenderSystem::Current().AddParticleSystem(*this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDeactivated() { RenderSystem::Current().RemoveParticleSystem(*this); }

void ParticleSystem::OnDestroying() { RenderSystem::Current().RemoveParticleSystem(*this); }

}  // namespace engine
