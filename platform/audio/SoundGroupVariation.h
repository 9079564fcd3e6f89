#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

// One clip of a named sound, on its own child object of the audio manager with its own
// audio source, so that several variations of one sound can sound at once.
class SoundGroupVariation : public Behaviour {
public:
    float baseVolume = 1.0f;  // the group's volume times the play request's percentage

    AudioSource* VarAudio() const { return source_.get(); }
    bool IsPlaying() const;
    void Begin(float volume, float pitch, float delay, Transform* follow);
    void FadeOut(float seconds);
    void Stop();
    // Re-applies the master volume to a playing variation.
    void ApplyMaster(float master);

    void Awake() override;
    void Update() override;

private:
    Ref<AudioSource> source_;
    Ref<Transform> follow_;
    bool following_ = false;
    float fadeTotal_ = 0.0f;
    float fadeLeft_ = 0.0f;
    float fadeFrom_ = 0.0f;
};

}  // namespace engine
