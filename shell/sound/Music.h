#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// A plain pair of switch toggles: stores the volumes and leaves the rest to the audio manager.
class Music : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;

    void Start() override;
    void OnSound(bool ison);
    void OnMusic(bool ison);
};

}  // namespace game
