/*
 * Turns the sprite's pixel rectangle into a flat local box for ToWorld.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!IsAlive(sprite)) return Renderer::bounds();
    const float ppu = sprite->pixelsPerUnit();
    const Vector2 size = sprite->rect().size() / ppu;
    const Vector2 pivot = sprite->pivot() / ppu;
    // A 100 x 50 sprite at 100 pixels per unit with a lower-left pivot gives centre (0.5, 0.25);
    // flipX makes it (-0.5, 0.25).
    Vector2 center = size * 0.5f - pivot;
    if (flipX) center.x = -center.x;
    if (flipY) center.y = -center.y;
    return ToWorld(Bounds(Vector3(center.x, center.y, 0), Vector3(size.x, size.y, 0)));
}

}  // namespace engine
