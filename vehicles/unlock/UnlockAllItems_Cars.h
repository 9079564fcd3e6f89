#pragma once

#include "platform/core/Ref.h"
#include "shell/data/VexCarData.h"
#include "vehicles/unlock/ICarGarage.h"
#include "vehicles/unlock/UnlockAllItems_Base.h"

namespace game {

// The garage's offer to unlock every car at once.
class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<VexCarData> {
public:
    engine::Ref<ICarGarage> targetGarage;

    // The garage hands itself over on each page refresh; the offer re-reads its cars.
    void SetGarage(ICarGarage* garage);
    void UnlockAllSuccess() override;
};

}  // namespace game
