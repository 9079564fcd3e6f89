/*
 * Maps between a rectangle's own 0..1 coordinates and points, interpolating each axis
 * independently.
 */
#include "platform/core/Rect.h"

#include "platform/core/Mathf.h"

namespace engine {

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
    // For x 10 and width 20, a normalized.x of 0.25 gives 15.
    return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalized.x), Mathf::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
    return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x),
            Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
}

}  // namespace engine
