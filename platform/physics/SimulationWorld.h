#pragma once

// The dynamics world the engine steps. Private to the physics library.

#include "platform/physics/BulletMath.h"

namespace engine {

// The library's world, except that a step does not work out again the box of a collider that
// stands on its own (static, or carried by a body) while that box is known to be current: such
// a collider's pose is set only where we place it, and placing it updates its box at once. Most
// colliders of a level are scenery, so this is most of the boxes of a step.
class SimulationWorld final : public btDiscreteDynamicsWorld {
public:
    SimulationWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                    btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), broadphase_(*broadphase) {}
    void updateAabbs() override;

private:
    void KeepBox(btCollisionObject& object);
    btDbvtBroadphase& broadphase_;
};

}  // namespace engine
