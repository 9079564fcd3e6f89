#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class VehicleController;

// The two-layer engine sound of a VehicleController: an idle layer and a running layer whose
// pitch and loudness grow with speed while the throttle is held, and which fall back to idle
// when it is let go. Silent while the game is paused.
class AudioCtrl : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> lowClip;
    std::shared_ptr<engine::AudioClip> hightClip;
    float motoPitch = 0.6f;
    float maxPitch = 0.6f;
    engine::Ref<engine::AudioSource> motoSound;
    engine::Ref<engine::AudioSource> runSound;
    engine::Ref<VehicleController> car;
    float pitch = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::AudioSource* AddLayer(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
