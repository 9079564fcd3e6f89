#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class FullBodySolver;
}

namespace game {

// The good a carrier holds: one of its models, picked at random among as many as the
// player's car can carry, with the carrier's hands bound to it.
class RandomGood : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> GoodsList;
    engine::Ref<engine::FullBodySolver> fullBodyBipedIK;
    engine::Ref<engine::GameObject> choosedGoods;
    std::string NowCar;
    int goodUpperNumber = 3;

    void Start() override;

    void SetGoodUpperNumber();
    void SetRandomGoods();

    // How many kinds of goods a car carries; 3 for a car not listed.
    static int CapFor(const std::string& car);
};

}  // namespace game
