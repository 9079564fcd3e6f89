#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

// A collider's shape in its own local space, before its transform's scale: what a collider
// tells the physics world so the world can build the simulation's shape.
struct ShapeDesc {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, Wheel };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size;        // box
    float radius = 0.0f; // sphere, capsule, wheel
    float height = 0.0f; // capsule, end to end
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh, three indices per triangle
};

}  // namespace engine
