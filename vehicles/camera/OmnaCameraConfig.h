#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "vehicles/camera/SmoothFollowData.h"

namespace game {

// A holder of camera presets in a scene, kept for authoring; nothing reads it during play.
class OmnaCameraConfig : public engine::Behaviour {
public:
    std::vector<SmoothFollowData> cameraList;
};

}  // namespace game
