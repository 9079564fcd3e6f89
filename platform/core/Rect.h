#pragma once

#include "platform/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its corner (x, y) and size; y grows upwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it was.
    void set_xMin(float v) { float old = xMax(); x = v; width = old - v; }
    void set_yMin(float v) { float old = yMax(); y = v; height = old - v; }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }

    Vector2 position() const { return {x, y}; }
    void set_position(const Vector2& p) { x = p.x; y = p.y; }
    Vector2 size() const { return {width, height}; }
    void set_size(const Vector2& s) { width = s.x; height = s.y; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Moves the rectangle; the size stays.
    void set_center(const Vector2& c) { x = c.x - width / 2; y = c.y - height / 2; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Min edges inclusive, max edges exclusive, so tiled rects never both claim a point.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // True when the interiors share area; touching edges do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // (0,0) is the min corner and (1,1) the max; inputs are clamped to 0..1.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
