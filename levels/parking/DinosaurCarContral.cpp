#include "levels/parking/DinosaurCarContral.h"

#include "ui/named/UITween.h"

namespace game {
namespace {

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

void DinosaurCarContral::closeLadder() { SetActive(ladder, false); }

void DinosaurCarContral::openDoor() { UITween::ShowTween("cagedoor"); }

void DinosaurCarContral::closeDoor() { UITween::HideTween("cagedoor"); }

void DinosaurCarContral::showFood() { SetActive(food, true); }

void DinosaurCarContral::hideFood() { SetActive(food, false); }

void DinosaurCarContral::showPlayerFood() { SetActive(playerFood, true); }

void DinosaurCarContral::hidePlayerFood() { SetActive(playerFood, false); }

void DinosaurCarContral::showMan() { SetActive(man, true); }

void DinosaurCarContral::hideMan() { SetActive(man, false); }

}  // namespace game
