#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

// The truck's cargo area: keeps the goods lying in it, warns when one falls off, and tells
// when the truck has stood empty for a while.
class GoodTriger : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> goods;
    float noGoodTime = 0.0f;
    bool isOver = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;

    bool IsInList(const engine::GameObject* obj) const;
    std::vector<std::string> GetNowFruits() const;
    engine::GameObject* FingNeedGoods(const std::string& goodName) const;
};

}  // namespace game
