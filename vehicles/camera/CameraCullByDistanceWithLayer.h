#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// Per-layer cull distances for the camera on the same object, by layer number (32 entries;
// a shorter list from content leaves the layers after it at 0, the far clip). The two set-up
// operations fill the table from the camera's far clip for the scene editor.
class CameraCullByDistanceWithLayer : public engine::Behaviour {
public:
    static constexpr size_t kLayers = 32;
    std::vector<std::string> layerName = std::vector<std::string>(kLayers);  // labels for the editor only
    std::vector<float> cullDistance = std::vector<float>(kLayers, 0.0f);

    void ApplyConfugration();
    void DefaultData();  // every entry = the far clip
    void FreashData();   // entries <= 0 = the far clip

    void Start() override;
};

}  // namespace game
