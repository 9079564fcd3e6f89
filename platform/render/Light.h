#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/LightEnums.h"

namespace engine {

// A light source. Headless it lights nothing; the game sets and tweens these values.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees, spot lights only
    LightShadows shadows = LightShadows::None;
};

}  // namespace engine
