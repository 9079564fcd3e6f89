/*
 * Passes the volumes the plough touches on to their field, but only while the PlantationClearer
 * above it has its working flag set.
 */
#include "levels/plantation/PlantationTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/plantation/PlantationMission.h"

namespace game {

void PlantationTrigger::Start() {
    clearer = engine::Ref<PlantationClearer>(GetComponentInParent<PlantationClearer>());
}

void PlantationTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!clearer || !clearer->playParticlesFlag || !other || !other->CompareTag("Goods")) return;
    // The field may sit any number of levels above the volume; SubOne ignores a volume that is no
    // longer listed.
    if (auto* field = other->GetComponentInParent<PlantationMission>()) field->SubOne(other);
}

}  // namespace game
