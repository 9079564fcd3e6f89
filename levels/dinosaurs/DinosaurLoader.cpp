/*
 * Runs as a mission node that spawns a randomly drawn dinosaur, stores it on the level rule and
 * completes within the same call. The rule is the meeting point: EatEventComplete later takes the
 * dinosaur from it, and the HUD and follow camera are reached through it.
 */
#include "levels/dinosaurs/DinosaurLoader.h"

#include <string>

#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/runtime/Instantiate.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game {

// With five entries a draw of 3 stays 3 and a draw of 6 gives 6 % 5 = 1. An empty list gives -1,
// which also keeps the modulo from dividing by zero.
int DinosaurLoader::PickIndex(int drawn, int count) {
    if (count <= 0) return -1;
    return drawn < count ? drawn : drawn % count;
}

void DinosaurLoader::MissionStart() {
    MissionNode::MissionStart();
    Spawn();
    // Called even when Spawn returned early after logging an error.
    MissionComplete();
}

void DinosaurLoader::Spawn() {
    dinoNum = engine::Random::Range(0, kChoices);
    const int count = static_cast<int>(dinosaurs.size());
    const int index = PickIndex(dinoNum, count);
    if (index != dinoNum)
        engine::Debug::LogWarning("Dinosaur " + std::to_string(dinoNum) + " drawn from a park of " +
                                      std::to_string(count) + (index < 0 ? "; none is spawned" : "; dinosaur " +
                                      std::to_string(index) + " comes instead"),
                                  this);
    const engine::ObjectTemplate* prefab = index < 0 ? nullptr : dinosaurs[static_cast<size_t>(index)].get();
    if (!prefab || !position) {
        engine::Debug::LogError("Node " + name() + " has no dinosaur or spawn point", this);
        return;
    }
    // The dinosaur is placed half a unit below the spawn point. The member must be set before
    // initCamera, which returns early without it.
    dinosaur = engine::Instantiate(prefab, position->position() - engine::Vector3::up() * 0.5f, position->rotation());
    openDinosaurContral();
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->dinosaur = dinosaur;
    initCamera();
}

void DinosaurLoader::openDinosaurContral() {
    if (CarParkGameRule* rule = CarParkGameRule::single.get(); rule && rule->uiCtrl) rule->uiCtrl->openDinosaurContral();
}

void DinosaurLoader::closeDinosaurContral() {
    if (CarParkGameRule* rule = CarParkGameRule::single.get(); rule && rule->uiCtrl) rule->uiCtrl->closeDinosaurContral();
}

void DinosaurLoader::initCamera() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!rule || !rule->followCamera || !dinosaur) return;
    rule->followCamera->target = dinosaur->transform();
    rule->followCamera->ChangeCameraByName("Dinosaur");
}

}  // namespace game
