/*
 * Provides whole-number 2D coordinates with exact arithmetic, converting implicitly to Vector2
 * where floats are needed. There is no conversion back, so callers choose how to round.
 */
#pragma once

#include "platform/core/Vector2.h"

namespace engine {

// Integer grid coordinates (cells, pixel sizes).
struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }

    // Computed in int, so it overflows for large grids; components up to 32767 in size always fit.
    int sqrMagnitude() const { return x * x + y * y; }
    // Goes through Vector2, so the squares are taken in float and do not overflow int.
    float magnitude() const { return static_cast<Vector2>(*this).magnitude(); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    // Takes the scalar on the right only. `2 * cell` falls back to the Vector2 operator and yields
    // floats.
    friend constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
    // Exact, unlike the approximate comparison of Vector2.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
};

}  // namespace engine
