#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace engine {

// Plays a clip. The play position advances with real time times the pitch while playing,
// and playback ends at the clip's length unless it loops. Muting keeps it playing silently.
// Disabling the component stops it. What it plays is heard through the engine's sound
// output when there is one (AudioOutput); without one it keeps the same state, silently.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    int priority = 128;

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return playing_ && !paused_ && delay_ <= 0.0; }
    bool isPaused() const { return paused_; }
    // Scheduled by PlayDelayed and not yet sounding.
    bool isScheduled() const { return playing_ && delay_ > 0.0; }
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds);
    // The volume heard: 0 when muted or when the listener is paused.
    float audibleVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Advances the play position by `realSeconds` (the frame does this in Update).
    void Advance(double realSeconds);
    // Grows with every Play, so a sound output tells a restart from playing on.
    uint64_t playCount() const { return playCount_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double delay_ = 0.0;
    float oneShotRemaining_ = 0.0f;
    uint64_t playCount_ = 0;
};

// The listener's global switches.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void set_volume(float v);
    static bool pause();
    static void set_pause(bool p);
};

}  // namespace engine
