#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class Helicopter;

// The rotor sound: a looping source whose pitch and volume follow the rotor power, silent
// while the game is paused.
class HelicopterAudioCtrl : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    float effect3D = 0.1f;  // spatial blend: 0 flat, 1 fully 3D

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> audioSound;
    engine::Ref<Helicopter> helicopter;
};

}  // namespace game
