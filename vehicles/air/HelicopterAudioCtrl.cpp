/*
 * Creates its own looping AudioSource at start, then sets its pitch and volume each frame from the
 * Helicopter on the same object.
 */
#include "vehicles/air/HelicopterAudioCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "shell/TimeManager.h"
#include "vehicles/air/Helicopter.h"

namespace game {

void HelicopterAudioCtrl::Start() {
    helicopter = gameObject()->GetComponent<Helicopter>();
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = audioClip;
    source->volume = 0.0f;
    source->pitch = 0.0f;
    source->loop = true;
    source->spatialBlend = effect3D;
    source->Play();
    audioSound = source;
}

void HelicopterAudioCtrl::Update() {
    if (!helicopter || !audioSound) return;
    // A power of 0.5 gives 0.6, and full level is reached from about 0.84.
    const float level = engine::Mathf::Clamp(helicopter->powerValue * 1.2f, 0.0f, 1.0f);
    audioSound->pitch = level;
    // Only the volume is cut at time scale 0; the pitch keeps following the power.
    audioSound->volume = TimeManager::scale() == 0.0f ? 0.0f : level;
}

}  // namespace game
