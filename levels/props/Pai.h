#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace game {

// A marker whose material pulses between its colour and half of it.
class Pai : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> mat;
    // Shows the markers' places while editing scenes.
    static inline bool show = true;

    void Start() override;
};

}  // namespace game
