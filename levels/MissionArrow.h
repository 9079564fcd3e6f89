#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace game {

// The 3D guide arrow: points at `lookTarget`, which the level rule picks every second.
class MissionArrow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> lookTarget;
    std::shared_ptr<engine::Material> arrowMat;

    // The arrow's colour: green for main targets, red for other targets.
    void ChangeColor(float r, float g, float b, float a);
};

}  // namespace game
