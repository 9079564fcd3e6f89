#include "platform/physics/SimulationWorld.h"

#include "platform/physics/PhysicsProxies.h"

namespace engine {

void SimulationWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        const PhysicsOwner* owner = OwnerOf(object);
        ColliderProxy* collider = owner ? owner->collider : nullptr;
        if (!collider || collider->character) {
            updateSingleAabb(object);
        } else if (!collider->boxCurrent) {
            updateSingleAabb(object);
            collider->boxCurrent = true;
        } else {
            KeepBox(*object);
        }
    }
}

// The broadphase still hears of the box, unchanged: an object it has not heard of for two
// steps moves to its tree of resting objects, and the order in which new pairs and ray hits
// are met would change with the trees. What it does with an unchanged box in its tree of
// moving objects is only this bookkeeping: the leaf already holds the box, so the tree stays.
void SimulationWorld::KeepBox(btCollisionObject& object) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT ||
        !proxy->leaf->volume.Contain(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax))) {
        broadphase_.setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, m_dispatcher1);
        return;
    }
    ++broadphase_.m_updates_call;
    // Off the list of its stage, onto the front of the current one.
    btDbvtProxy*& from = broadphase_.m_stageRoots[proxy->stage];
    if (proxy->links[0]) proxy->links[0]->links[1] = proxy->links[1];
    else from = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
    btDbvtProxy*& to = broadphase_.m_stageRoots[broadphase_.m_stageCurrent];
    proxy->stage = broadphase_.m_stageCurrent;
    proxy->links[0] = nullptr;
    proxy->links[1] = to;
    if (to) to->links[0] = proxy;
    to = proxy;
}

}  // namespace engine
