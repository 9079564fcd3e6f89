#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, tinted by `color`, one world unit per pixelsPerUnit pixels.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle around its pivot (mirrored by the flips), flat in the object's
    // XY plane, in world space.
    Bounds bounds() const override;
};

}  // namespace engine
