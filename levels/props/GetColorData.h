#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace game {

// Writes a colour as "r,g,b,255" in whole steps of 255 (cut off, not rounded).
class GetColorData : public engine::Behaviour {
public:
    engine::Color nowColor;
    std::string colordata;

    void GetColor();
};

}  // namespace game
