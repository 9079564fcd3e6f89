#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Shows the play state of one audio source and drives it from buttons, for inspection.
class SoundSettingAudioInfoViewer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> targetAudio;
    float length = -1.0f;
    float process = 0.0f;
    bool nowPlaying = false;
    float nowTime = 0.0f;
    float targetSartTime = 0.0f;

    void Update() override;
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void SetTime();
    void PlayBySetStart();
};

}  // namespace game
