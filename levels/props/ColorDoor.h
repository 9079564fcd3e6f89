#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace game {

// A gate light cycling red, green and yellow (at half strength) for as long as it stands.
class ColorDoor : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> mat;

    void Start() override;
};

}  // namespace game
