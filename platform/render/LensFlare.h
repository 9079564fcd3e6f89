#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

// The glare around a bright lamp; kept for the game to set and tween.
class LensFlare : public Behaviour {
public:
    float brightness = 1.0f;
    Color color = Color::white();
    float fadeSpeed = 3.0f;
};

}  // namespace engine
