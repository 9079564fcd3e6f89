/*
 * Provides whole-number 3D coordinates with exact arithmetic and an implicit, one-way conversion
 * to Vector3 for float work.
 */
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

// Integer grid coordinates in space.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // float holds integers exactly up to 16777216 in size; larger coordinates may be rounded.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }

    // Three int squares are summed, so components up to 26754 in size always fit; beyond that the
    // sum can overflow.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    // Squares in float by way of Vector3, avoiding the int limit of sqrMagnitude.
    float magnitude() const { return static_cast<Vector3>(*this).magnitude(); }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int s) { return {a.x * s, a.y * s, a.z * s}; }
    // Exact, so two different cells never compare equal, whereas Vector3 allows a small tolerance.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }
};

}  // namespace engine
