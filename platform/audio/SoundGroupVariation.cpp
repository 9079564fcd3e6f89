/*
 * Plays one clip through the audio source on its own object, scaled by the master volume,
 * optionally tracking a transform and fading to a stop. Begin, FadeOut and Stop set the state that
 * Update advances each frame, and fadeLeft_ above zero marks a fade as running. Awake has to run
 * first, because without a source Begin does nothing.
 */
#include "platform/audio/SoundGroupVariation.h"

#include <algorithm>

#include "platform/audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"

namespace engine {

void SoundGroupVariation::Awake() {
    source_ = GetComponent<AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<AudioSource>();
    source_->playOnAwake = false;
}

// A sound still waiting out its start delay counts too, so FadeOut acts on it as well.
bool SoundGroupVariation::IsPlaying() const { return source_ && (source_->isPlaying() || source_->isScheduled()); }

void SoundGroupVariation::Begin(float volume, float pitch, float delay, Transform* follow) {
    if (!source_) return;
    baseVolume = volume;
    fadeLeft_ = 0.0f;
    follow_ = follow;
    following_ = follow != nullptr;
    const AudioManager* m = AudioManager::Instance();
    source_->volume = baseVolume * (m ? m->masterVolume() : 1.0f);
    source_->pitch = pitch;
    source_->spatialBlend = follow ? 1.0f : 0.0f;
    if (follow) transform()->set_position(follow->position());
    source_->PlayDelayed(delay);
}

void SoundGroupVariation::FadeOut(float seconds) {
    if (!IsPlaying()) return;
    if (seconds <= 0.0f) {
        Stop();
        return;
    }
    fadeTotal_ = fadeLeft_ = seconds;
    // Starts from the current volume, master included, so a second call during a fade continues
    // without a jump. From 0.8 over 2 seconds, 0.5 seconds left gives 0.8 * 0.25 = 0.2.
    fadeFrom_ = source_->volume;
}

void SoundGroupVariation::Stop() {
    fadeLeft_ = 0.0f;
    following_ = false;
    if (source_) source_->Stop();
}

void SoundGroupVariation::ApplyMaster(float master) {
    // During a fade Update sets the volume, so a master change is ignored then.
    if (source_ && fadeLeft_ <= 0.0f) source_->volume = baseVolume * master;
}

void SoundGroupVariation::Update() {
    if (!source_) return;
    if (following_) {
        // A sound following an object that went away keeps its last place.
        if (follow_) transform()->set_position(follow_->position());
        else following_ = false;
    }
    if (fadeLeft_ > 0.0f) {
        // Unscaled time lets the fade finish while game time is slowed or paused.
        fadeLeft_ -= Time::unscaledDeltaTime();
        if (fadeLeft_ <= 0.0f) Stop();
        else source_->volume = fadeFrom_ * (fadeLeft_ / fadeTotal_);
    }
}

}  // namespace engine
