#pragma once

#include <memory>
#include <vector>

#include "shell/data/VexCarData.h"

namespace game {

// What the unlock-all-cars offer needs of the garage screen: its cars, and a refresh of the
// shown page once they are all unlocked. The garage implements it next to its own base.
class ICarGarage {
public:
    virtual ~ICarGarage() = default;
    virtual std::vector<std::shared_ptr<VexCarData>> GarageCars() const = 0;
    virtual void FreashPage() = 0;
};

}  // namespace game
