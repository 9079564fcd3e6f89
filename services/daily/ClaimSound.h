#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace game {

// The audio source a day slot plays its claim on: the slot's clip, once, silent until asked.
inline engine::AudioSource* AddClaimSound(engine::GameObject* slot, std::shared_ptr<engine::AudioClip> clip) {
    auto* audio = slot->AddComponent<engine::AudioSource>();
    audio->clip = std::move(clip);
    audio->loop = false;
    audio->playOnAwake = false;
    return audio;
}

}  // namespace game
