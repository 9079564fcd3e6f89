#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// Per-layer cull distances for the camera on the same object, by layer number. The two
// set-up operations fill the table from the camera's far clip for the scene editor.
class CameraCullByDistanceWithLayer : public engine::Behaviour {
public:
    std::array<std::string, 32> layerName;  // labels for the editor only
    std::array<float, 32> cullDistance{};

    void ApplyConfugration();
    void DefaultData();  // every entry = the far clip
    void FreashData();   // entries <= 0 = the far clip

    void Start() override;
};

}  // namespace game
