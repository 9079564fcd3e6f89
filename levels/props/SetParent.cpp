/*
 * Moves the object to the scene's top level, since a root's parent is null.
 */
#include "levels/props/SetParent.h"

#include "platform/core/Transform.h"

namespace game {

void SetParent::Init() { transform()->SetParent(transform()->root()->parent(), true); }

}  // namespace game
