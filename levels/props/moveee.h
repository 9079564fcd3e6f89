#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace game {

// Scrolls a material's texture diagonally (water, belts, signs).
class moveee : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> me;
    float offet = 0.0f;
    float speed = 10.0f;

    void Update() override;
};

}  // namespace game
