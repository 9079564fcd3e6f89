#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// The transport truck's cage parts: opened for a dinosaur level when the truck is placed and
// shut once the dinosaur is in, and the driver figure, hidden in the cab camera.
class DinosaurCarContral : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ladder;
    engine::Ref<engine::GameObject> food;
    engine::Ref<engine::GameObject> playerFood;
    engine::Ref<engine::GameObject> man;
    engine::Ref<engine::Transform> DinosaurPosition;  // the dinosaur's place in the cage

    void initCar(bool isloadDino);
    void openLadder();
    void closeLadder();
    void openDoor();
    void closeDoor();
    void showFood();
    void hideFood();
    void showPlayerFood();
    void hidePlayerFood();
    void showMan();
    void hideMan();
};

}  // namespace game
