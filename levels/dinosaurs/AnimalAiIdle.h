#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// A farm animal: one idle clip after another at random, now and then a call.
class AnimalAiIdle : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    engine::Ref<engine::Animation> aniObj;
    engine::Ref<engine::AudioSource> audio;

    void Start() override;
    void Update() override;
};

}  // namespace game
