#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace game {

// One logo of the start-up splash: how it fades in, stays, and fades out.
struct SplashImage {
    std::shared_ptr<engine::Sprite> splashSprite;
    engine::Color initColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color showColor{1.0f, 1.0f, 1.0f, 1.0f};
    float showDuration = 0.5f;
    float keepDuration = 0.5f;
    float hideDuration = 0.5f;
    engine::Color hideColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Grow the logo to 1.1 times its size over its whole time on screen.
    bool useScale = false;
};

}  // namespace game
