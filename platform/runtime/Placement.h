#pragma once

#include <optional>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class Transform;

// Where new objects go: under a parent (keeping their local placement), or at the root of a
// scene; a position or rotation, when given, is the root's world one.
struct Placement {
    Transform* parent = nullptr;
    int scene = 0;  // a scene handle; 0 is the active scene. Ignored under a parent.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    bool markAsCopy = false;  // the root's name gets "(Clone)", as copies are named
};

}  // namespace engine
