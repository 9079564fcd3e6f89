/*
 * Draws a number on start and uses it to hand the gun and standing controllers to the two figures.
 * The draw stays in policenum, from which movePosition later works out which figure is unarmed.
 */
#include "vehicles/fittings/PoliceContral.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"

namespace game {

void PoliceContral::Dress(engine::Animator* figure, const std::shared_ptr<engine::AnimatorController>& controller) {
    // Without a controller to give, the figure keeps the one it has.
    if (figure && controller) figure->set_runtimeAnimatorController(controller);
}

void PoliceContral::Start() {
    policenum = engine::Random::Range(1, 3);
    engine::Debug::Log(std::to_string(policenum), this);
    // A draw of 1 arms police1; any other value arms police2.
    bool first = policenum == 1;
    Dress(police1.get(), first ? gunController : standController);
    Dress(police2.get(), first ? standController : gunController);
    if (gun1) gun1->SetActive(first);
    if (gun2) gun2->SetActive(!first);
    // Observed only after the draw, so the notification acts on the final choice.
    engine::NotificationCenter::Default().AddObserver(this, "movePosition");
}

void PoliceContral::movePosition(const engine::Notification&) {
    engine::Debug::Log("move", this);
    engine::Animator* unarmed = policenum == 1 ? police2.get() : police1.get();
    if (unarmed) unarmed->SetBool("iswalk", true);
}

}  // namespace game
