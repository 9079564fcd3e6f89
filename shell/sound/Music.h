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

    // Shared with the other screens that carry the two switches.
    static void ShowSavedVolumes(engine::Toggle* sound, engine::Toggle* music);
    static void SetSound(bool ison);
    static void SetMusic(bool ison);
};

}  // namespace game
