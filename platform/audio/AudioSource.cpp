/*
 * Keeps the playback state of a source as plain numbers, whether or not a device exists. Play,
 * Pause and Stop only change flags and clocks; Advance, run from Update, moves the position and
 * ends or wraps the clip. AudioOutput reads the result at frame end, while one-shots are passed to
 * it directly. The listener's volume and pause are shared by all sources.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Debug.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {
struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};
ListenerState& Listener() {
    static ListenerState s;
    return s;
}
}  // namespace

float AudioListener::volume() { return Listener().volume; }
// 1.5 becomes 1, and a value that is not finite becomes full volume.
void AudioListener::set_volume(float v) { Listener().volume = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f); }
bool AudioListener::pause() { return Listener().paused; }
void AudioListener::set_pause(bool p) { Listener().paused = p; }

// Also restarts a playing or paused source from the top. Without a clip the state stays as it was.
void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("AudioSource.Play: no clip to play", this);
        return;
    }
    playing_ = true;
    paused_ = false;
    delay_ = 0.0;
    time_ = 0.0;
    ++playCount_;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Play();
    // A delay that is negative or not finite means playing at once.
    if (playing_) delay_ = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    // A one-shot sounds alongside whatever plays; the source tracks only its duration.
    if (!oneShot) return;
    oneShotRemaining_ = std::max(oneShotRemaining_, oneShot->length());
    if (AudioOutput* out = AudioOutput::Find()) out->PlayOneShot(*this, oneShot, volumeScale);
}

void AudioSource::Pause() {
    // A scheduled sound can be paused too; Advance then leaves its delay untouched.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0.0;
    time_ = 0.0;
    oneShotRemaining_ = 0.0f;
}

void AudioSource::set_time(float seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    time_ = std::clamp<double>(seconds, 0.0, clip->length());
}

float AudioSource::audibleVolume() const {
    if (mute || AudioListener::pause() || !isPlaying()) return 0.0f;
    return volume * AudioListener::volume();
}

void AudioSource::OnEnable() {
    // Runs on each enabling, not just the first. Checking the clip here avoids Play's warning.
    if (playOnAwake && clip) Play();
    if (AudioOutput* out = AudioOutput::Find()) out->AddSource(*this);
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioOutput* out = AudioOutput::Find()) out->RemoveSource(*this);
}

void AudioSource::OnDestroy() {
    if (AudioOutput* out = AudioOutput::Find()) out->RemoveSource(*this);
}

// Unscaled time keeps sounds at their own speed when the game's time scale changes.
void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Advance(double realSeconds) {
    if (oneShotRemaining_ > 0.0f) oneShotRemaining_ = std::max(0.0f, oneShotRemaining_ - static_cast<float>(realSeconds));
    if (!playing_ || paused_ || AudioListener::pause()) return;
    if (delay_ > 0.0) {
        delay_ -= realSeconds;
        if (delay_ > 0.0) return;
        // With 0.010 s of delay left and a frame of 0.016 s, delay_ is -0.006, so the clip
        // advances 0.006 s.
        realSeconds = -delay_;  // the part of the frame after the delay ran out
        delay_ = 0.0;
    }
    if (!clip) {
        Stop();
        return;
    }
    // A negative pitch still moves the position forward, so the clip reaches its end.
    time_ += realSeconds * std::fabs(pitch);
    const double length = clip->length();
    if (time_ < length) return;
    if (loop && length > 0.0) {
        // Handles a frame longer than the clip: 2.5 s into a 1 s clip gives 0.5. The length test
        // above keeps fmod from dividing by zero.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace engine
