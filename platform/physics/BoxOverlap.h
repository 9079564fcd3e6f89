#pragma once

// Private to the physics library.

#include "platform/physics/BulletMath.h"

namespace engine {

// Whether two oriented boxes overlap or touch, by their fifteen separating axes. Faces that
// only touch count as overlapping, and an edge axis needs a clear gap: a trigger must not
// flicker between touching and apart on the frame two faces meet.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB);

}  // namespace engine
