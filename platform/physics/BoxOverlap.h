#pragma once

// Private to the physics library.

#include "platform/physics/BulletMath.h"

namespace engine {

// Whether two oriented boxes overlap or touch, by their fifteen separating axes. Faces that
// only touch count as overlapping, as the contact points of the library's box test do, so a
// trigger resting flush on the ground is inside it.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB);

}  // namespace engine
