#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/terrain/TerrainData.h"

namespace engine {

// Places a terrain's data in the scene at its object's position.
class Terrain : public Component {
public:
    std::shared_ptr<TerrainData> terrainData;
};

}  // namespace engine
