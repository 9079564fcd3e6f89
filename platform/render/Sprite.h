#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/render/Texture2D.h"

namespace engine {

// A rectangle of a texture shown by sprite renderers and UI images. Held by std::shared_ptr
// (see Texture2D.h); it keeps its texture alive.
class Sprite : public Object {
public:
    // `rect` in pixels of `texture`, `pivot` normalised to the rect (0.5, 0.5 is the centre),
    // `border` in pixels (left, bottom, right, top) for nine-slicing. No texture, a rect
    // outside the texture or pixelsPerUnit <= 0 log an error and give nullptr.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.0f, const Vector4& border = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // In pixels from the rect's lower-left corner.
    Vector2 pivot() const { return {rect_.width * pivot_.x, rect_.height * pivot_.y}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }

    // Use Create; public only so std::make_shared can reach it.
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
           const Vector4& border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
