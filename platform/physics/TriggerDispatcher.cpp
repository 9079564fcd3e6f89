/*
 * Picks the algorithm for a pair: a contact-point request without a shared manifold goes to
 * TriggerPairAlgorithm if that handles both shapes, and anything else to Bullet's dispatcher.
 */
#include "platform/physics/TriggerDispatcher.h"

#include <new>

namespace engine {

btCollisionAlgorithm* TriggerDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* sharedManifold,
                                                       ebtDispatcherQueryType queryType) {
    // Queries ask for distances and points, which only the library's algorithms give.
    if (queryType == BT_CONTACT_POINT_ALGORITHMS && !sharedManifold && TriggerPairAlgorithm::Handles(*body0, *body1)) {
        // The memory must come from the dispatcher, because Bullet destroys an algorithm in place
        // and hands its memory back there.
        void* room = allocateCollisionAlgorithm(static_cast<int>(sizeof(TriggerPairAlgorithm)));
        return new (room) TriggerPairAlgorithm(*this, *body0, *body1, triggerPairs_);
    }
    return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace engine
