#pragma once

// Private to the physics library.

#include "platform/physics/BulletMath.h"
#include "platform/physics/TriggerPairAlgorithm.h"

namespace engine {

// The simulation's dispatcher, except that the pairs with a trigger it can answer by an
// overlap test get a TriggerPairAlgorithm; every other pair and every query is the library's.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold, ebtDispatcherQueryType queryType) override;
    const TriggerPairList& triggerPairs() const { return triggerPairs_; }

private:
    TriggerPairList triggerPairs_;
};

}  // namespace engine
