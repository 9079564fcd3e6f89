/*
 * Builds sprites from checked input. Create tests the texture first, because the later checks read
 * its size and pass it to the log; the constructor checks nothing itself.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Debug.h"

namespace engine {

// The base class is initialised before the members, so the name is read before the texture pointer
// is moved away.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
               const Vector4& border)
    : Object(texture ? texture->name() : std::string{}),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    if (!IsAlive(texture)) {
        Debug::LogError("Sprite.Create: no texture given");
        return nullptr;
    }
    // Touching the edge is allowed: in a texture 64 wide, x = 32 with width 32 ends at 64 and
    // passes, while width 33 fails.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > texture->width() ||
        rect.yMax() > texture->height()) {
        Debug::LogError("Sprite.Create: the rectangle lies outside the texture", texture.get());
        return nullptr;
    }
    // The negated comparison also refuses NaN.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be above 0", texture.get());
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

}  // namespace engine
