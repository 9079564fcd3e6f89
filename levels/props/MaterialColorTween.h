#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace engine {
class Object;
}

namespace game {

// The colour of a material tweened to `end` over `seconds`, dying with `owner`.
engine::Tween TweenMaterialColor(const std::shared_ptr<engine::Material>& material, engine::Color end, float seconds,
                                 const engine::Object* owner);

}  // namespace game
