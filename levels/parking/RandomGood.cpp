/*
 * Shows one random model from GoodsList and points the carrier's hands at it. Start first turns
 * the player's car key into goodUpperNumber, which SetRandomGoods then uses as the limit of its
 * pick. CarrierPerson reads choosedGoods on arrival to start the lift.
 */
#include "levels/parking/RandomGood.h"

#include <string_view>
#include <utility>

#include "levels/parking/CarriedGoodInfo.h"
#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "shell/data/Main.h"

namespace game {

int RandomGood::CapFor(const std::string& car) {
    static constexpr std::pair<std::string_view, int> kCaps[] = {
        {"car1", 3}, {"car2", 4}, {"car3", 5}, {"car4", 6}, {"car5", 8}, {"car6", 8}, {"car7", 9}, {"car8", 10}};
    for (const auto& [key, cap] : kCaps)
        if (key == car) return cap;
    return 3;
}

void RandomGood::Start() {
    SetGoodUpperNumber();
    SetRandomGoods();
}

void RandomGood::SetGoodUpperNumber() {
    NowCar = Main::Sington()->GetUserData()->nowcar();
    goodUpperNumber = CapFor(NowCar);
}

void RandomGood::SetRandomGoods() {
    // A shorter list could be indexed past its end: "car5" needs eight models, so a list of six is
    // refused and left untouched.
    if (static_cast<int>(GoodsList.size()) < goodUpperNumber) {
        engine::Debug::LogError("Carrier good " + name() + " has " + std::to_string(GoodsList.size()) +
                                    " models, fewer than the " + std::to_string(goodUpperNumber) + " the car carries",
                                this);
        return;
    }
    // The whole list is hidden, including models beyond the limit that cannot be picked.
    for (auto& good : GoodsList)
        if (good) good->SetActive(false);
    // For "car1" the pick is among indexes 0 to 2, even when the list is longer.
    choosedGoods = GoodsList[static_cast<size_t>(engine::Random::Range(0, goodUpperNumber))];
    if (!choosedGoods) return;
    choosedGoods->SetActive(true);
    auto* info = choosedGoods->GetComponent<CarriedGoodInfo>();
    // Without hand points or a solver the good still shows, but the hand targets stay as they
    // were.
    if (!info || !fullBodyBipedIK) return;
    fullBodyBipedIK->leftHandEffector.target = info->LeftHand;
    fullBodyBipedIK->rightHandEffector.target = info->RightHand;
}

}  // namespace game
