#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class TypeRegistry;

// An emitter whose simulation is bookkeeping only: it counts particles born at the emission
// rate and dying after their lifetime, on the scaled clock, so the game can start, stop,
// pause and query it. Advanced by the render system once per frame.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        Color startColor = Color::white();
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float simulationSpeed = 1.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };
    enum class StopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

    MainModule main;
    EmissionModule emission;

    // `withChildren` applies the call to the particle systems below this object too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Emission ends; the live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Stopped, with no particles left.
    bool isStopped() const { return state_ == State::Stopped && ages_.empty(); }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // The live particles' ages, oldest first, and how many were ever born: particle i's
    // birth number is emittedCount() - particleCount() + i, which drawing uses to give each
    // one a lasting direction.
    const std::vector<float>& particleAges() const { return ages_; }
    uint64_t emittedCount() const { return emitted_; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroying() override;

private:
    friend class RenderSystem;
    enum class State { Stopped, Playing, Paused };
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    // One step of the simulation; the render system calls it with the frame's scaled delta.
    void Advance(float seconds);
    void Emit(int count);

    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::vector<float> ages_;
    uint64_t emitted_ = 0;
};

}  // namespace engine
