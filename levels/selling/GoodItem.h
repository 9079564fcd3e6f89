#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

class VexGoodInfoData;

// One good lying loose on the truck's platform (its object is named "good"). It rides by
// friction alone, so it can fall off.
class GoodItem : public engine::Behaviour {
public:
    std::string key;  // "good<n>", the good's record
    std::shared_ptr<VexGoodInfoData> data;
    int money = 0;

    void Start() override;

private:
    void LetGo();
};

}  // namespace game
