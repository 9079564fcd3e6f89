#include "platform/physics/SimulationWorld.h"

#include "platform/physics/PhysicsProxies.h"

namespace engine {

void SimulationWorld::updateAabbs() {
    btBroadphaseInterface* broadphase = getBroadphase();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        const PhysicsOwner* owner = OwnerOf(object);
        ColliderProxy* collider = owner ? owner->collider : nullptr;
        if (!collider || collider->character) {
            updateSingleAabb(object);
            continue;
        }
        if (!collider->boxCurrent) {
            updateSingleAabb(object);
            collider->boxCurrent = true;
            continue;
        }
        // The broadphase still hears of the box, unchanged: an object it has not heard of
        // for two steps moves to its tree of resting objects, and the order in which new
        // pairs and ray hits are met would change with the trees.
        btBroadphaseProxy* handle = object->getBroadphaseHandle();
        broadphase->setAabb(handle, handle->m_aabbMin, handle->m_aabbMax, m_dispatcher1);
    }
}

}  // namespace engine
