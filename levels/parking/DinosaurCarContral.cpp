/*
 * Shows or hides the truck's extra parts and plays the tween that opens its cage. initCar prepares
 * the cage in one call when a dinosaur is loaded and otherwise leaves every part as it was.
 */
#include "levels/parking/DinosaurCarContral.h"

#include "ui/named/UITween.h"

namespace game {
namespace {

// An unset part is skipped, so a truck without one of them still gets the others.
void SetActive(const engine::Ref<engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}

}  // namespace

void DinosaurCarContral::initCar(bool isloadDino) {
    if (!isloadDino) return;
    openLadder();
    openDoor();
    showFood();
    showPlayerFood();
}

void DinosaurCarContral::openLadder() { SetActive(ladder, true); }

void DinosaurCarContral::openDoor() { UITween::ShowTween("cagedoor"); }

void DinosaurCarContral::showFood() { SetActive(food, true); }

void DinosaurCarContral::showPlayerFood() { SetActive(playerFood, true); }

void DinosaurCarContral::showMan() { SetActive(man, true); }

void DinosaurCarContral::hideMan() { SetActive(man, false); }

}  // namespace game
