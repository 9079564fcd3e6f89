/*
 * Logs one fixed line on each trigger entry, ignoring the collider.
 */
#include "dev/levels/triggrttrrtrt.h"

#include "platform/core/Debug.h"

namespace game {

void triggrttrrtrt::OnTriggerEnter(engine::Collider*) { engine::Debug::Log("hhhhhh"); }

}  // namespace game
