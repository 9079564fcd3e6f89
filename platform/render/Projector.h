#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace engine {

// Casts its material onto the surfaces in front of it (decals, lamp pools). Headless it
// projects nothing; the fields are kept for the game to set and read.
class Projector : public Behaviour {
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    int ignoreLayers = 0;
    std::shared_ptr<Material> material;
};

}  // namespace engine
