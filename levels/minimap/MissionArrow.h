#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"

namespace game {

// The 3D guide arrow: sits at its anchor `target` and points, by heading only, at
// `lookTarget`, which the level rule picks every second. It leans forward when the target
// is ahead of or behind the anchor and sideways when it is to the side, and hides when the
// target is very near or very far.
class MissionArrow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> lookTarget;
    engine::Vector3 angleOffset;
    float value1 = 15.0f;
    float value2 = 20.0f;
    bool show = true;
    std::shared_ptr<engine::Material> arrowMat;
    engine::Vector3 point;
    engine::Vector3 point2;

    // After every other update, so the anchor and the target have moved for this frame.
    void LateUpdate() override;

    // The arrow's colour: green for main targets, red for other targets.
    void ChangeColor(float r, float g, float b, float a);
};

}  // namespace game
