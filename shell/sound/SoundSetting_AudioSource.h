#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// Registers the audio sources of its object with the sound switches, and optionally those of
// children added later.
class SoundSetting_AudioSource : public engine::Behaviour {
public:
    bool isMusicList = false;
    bool muteInTimeFreeze = true;
    std::vector<engine::Ref<engine::AudioSource>> items;
    bool autoDetectSelfChild = false;

    void Start() override;
    void Update() override;
    void AddToTargetList(const std::vector<engine::Ref<engine::AudioSource>>& audios);
    void AddToTargetList(engine::AudioSource* audio);
    void DetectSelfChildAudioSource();

private:
    std::vector<engine::Ref<engine::Transform>> childTransforms;
};

}  // namespace game
