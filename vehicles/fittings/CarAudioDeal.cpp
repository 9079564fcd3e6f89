/*
 * Polls the time scale and the mixer volume each frame and keeps the audio source enabled only
 * while neither is zero.
 */
#include "vehicles/fittings/CarAudioDeal.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/PersistentAudioSettings.h"
#include "platform/core/GameObject.h"
#include "shell/TimeManager.h"

namespace game {

void CarAudioDeal::Update() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    auto mixer = engine::PersistentAudioSettings::MixerVolume();
    // An absent volume value counts as sounds on; only an exact zero silences the car.
    bool soundsOff = mixer.has_value() && *mixer == 0.0f;
    bool on = TimeManager::scale() != 0.0f && !soundsOff;
    if (source->enabled() != on) source->set_enabled(on);
}

}  // namespace game
