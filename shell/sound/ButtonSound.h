#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/IPointerDownHandler.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Gives its button an audio source holding the click clip. The press itself plays nothing:
// clicks sound through the audio manager.
class ButtonSound : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    std::shared_ptr<engine::AudioClip> click;

    void Start() override;
    void OnPointerDown(engine::PointerEventData&) override {}
    engine::AudioSource* source() const { return source_.get(); }

private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace game
