#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class GoodTriger;
class SellGoodMission;

// The sell button of one good on the truck. Tapping it throws the good to the customer;
// a good that has left the cargo area for long is counted lost and its button goes.
class SellGoodsUICtrl : public engine::Behaviour {
public:
    engine::Ref<GoodTriger> goodTriger;
    engine::Ref<engine::GameObject> goods;
    // Left empty in a truck's load, which serves every customer of the level in turn: the
    // button then sells to the level's active customer once the truck stands at it.
    engine::Ref<SellGoodMission> mission;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::GameObject> arrows;
    float outTime = 0.0f;

    void Start() override;
    void Update() override;
    void OnBuy();

private:
    SellGoodMission* ActiveCustomer() const;
    SellGoodMission* Customer() const;
    void Land(SellGoodMission* customer);

    bool thrown_ = false;
};

}  // namespace game
