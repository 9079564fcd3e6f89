#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// The transport truck's cage parts: opened for a dinosaur level when the truck is placed,
// and the driver figure, hidden in the cab camera.
class DinosaurCarContral : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ladder;
    engine::Ref<engine::GameObject> food;
    engine::Ref<engine::GameObject> playerFood;
    engine::Ref<engine::GameObject> man;

    void initCar(bool isloadDino);
    void openLadder();
    void openDoor();
    void showFood();
    void showPlayerFood();
    void showMan();
    void hideMan();
};

}  // namespace game
