#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// Plays a named sound of the audio manager from its first frame until it is disabled.
class SceneSoundPlay : public engine::Behaviour {
public:
    std::string soundName = "Water_OceanLoop";

    void Start() override;
    void OnDisable() override;
};

}  // namespace game
