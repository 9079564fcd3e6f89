#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A UI marker that sits over a world object: it moves itself under a named layer of a named
// canvas and follows the object's screen point every frame. The marker's rect is anchored at
// the layer's lower-left corner, so a screen point maps to its anchored position by the
// canvas-to-screen scale.
class SceneUIItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    std::string TargetCanvas;
    std::string TargetUILayer;
    engine::Ref<engine::GameObject> canver;
    engine::Ref<engine::GameObject> layer;
    float xscale = 1.0f;
    float yscale = 1.0f;
    engine::Vector3 pointSave;
    engine::Ref<engine::RectTransform> rectTransfrom;

    void Start() override;
    void Update() override;
};

}  // namespace game
