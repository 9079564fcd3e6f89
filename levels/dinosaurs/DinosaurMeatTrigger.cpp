/*
 * Handles the steered dinosaur touching the bait, where control passes from the player's
 * DinosaursContral to the DinosaurAI walk. The handler starts a fade, hides the control panel,
 * sets the dinosaur down by the truck's bait marker facing the cage, enables the walk and destroys
 * the bait. The eatFoodState flag ties the steps together: it stops the steering here, and
 * LightTrigger asks for it before shutting the cage.
 */
#include "levels/dinosaurs/DinosaurMeatTrigger.h"

#include "levels/dinosaurs/DinosaurAI.h"
#include "levels/dinosaurs/DinosaursContral.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Time.h"
#include "ui/dialogs/FadeEffect.h"

namespace game {
namespace {

constexpr size_t kDinosaurPanel = 3;

DinosaurCarContral* Truck() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule && rule->userCar ? rule->userCar->gameObject()->GetComponent<DinosaurCarContral>() : nullptr;
}

}  // namespace

bool DinosaurMeatTrigger::IsSteeredDinosaur(const engine::Collider* other) {
    return other && !other->isTrigger() && other->gameObject()->layer() == kDinosaurLayer;
}

void DinosaurMeatTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsSteeredDinosaur(other)) return;
    engine::GameObject* dinosaur = other->gameObject();
    auto* steering = dinosaur->GetComponent<DinosaursContral>();
    // The flag is set on the first contact, so a further contact neither fades the screen nor
    // moves the dinosaur again.
    if (!steering || steering->eatFoodState) return;
    FadeEffect::DoFade(0.6f, nullptr, "", 0.6f);
    // From here on DinosaursContral::Update returns at once, so stick input cannot overwrite the
    // values zeroed below.
    steering->eatFoodState = true;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->uiCtrl && rule->uiCtrl->ctrls.size() > kDinosaurPanel && rule->uiCtrl->ctrls[kDinosaurPanel])
        rule->uiCtrl->ctrls[kDinosaurPanel]->SetActive(false);
    steering->setZero();
    if (steering->animator) {
        const float dt = engine::Time::deltaTime();
        steering->animator->SetFloat("direction", 0.0f, 0.1f, dt);
        steering->animator->SetFloat("speed", 0.0f, 0.1f, dt);
    }
    DinosaurCarContral* truck = Truck();
    if (truck && truck->playerFood && truck->DinosaurPosition) {
        engine::Transform* t = dinosaur->transform();
        // The offset is added along the world axes: a marker at (10, 0, 5) puts the dinosaur at
        // (10, 0.2, 3).
        t->set_position(truck->playerFood->transform()->position() + engine::Vector3(0.0f, 0.2f, -2.0f));
        t->set_rotation(truck->DinosaurPosition->rotation());
        engine::Vector3 cage = truck->DinosaurPosition->position();
        cage.y = t->position().y;  // it turns to the cage across the ground, never tipping up
        t->LookAt(cage);
    } else {
        engine::Debug::LogError("The dinosaur ate, but no truck has a bait marker and a cage to walk to", this);
    }
    // Enabling the component runs DinosaurAI::OnEnable, which looks up the cage itself and begins
    // the walk 0.6 seconds later.
    if (auto* walk = dinosaur->GetComponent<DinosaurAI>()) walk->set_enabled(true);
    engine::Transform* parent = transform()->parent();
    // When the bait has a parent, the parent is destroyed and takes this trigger with it.
    engine::Object::Destroy(parent ? parent->gameObject() : gameObject());
}

}  // namespace game
