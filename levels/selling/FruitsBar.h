#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "levels/selling/FruitsIcon.h"
#include "vehicles/garage/IFruitsBar.h"

namespace game {

// The garage's goods bar: one icon per kind of good, counting how many of it the shown car
// carries.
class FruitsBar : public engine::Behaviour, public IFruitsBar {
public:
    std::vector<engine::Ref<FruitsIcon>> icons;

    void FreashIcon(const VexCarData& car) override;
};

}  // namespace game
