#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexUserDataData.h"

namespace game {

class Garage;

// The garage's red dots: what the balance can already buy for the shown car (a paint, a
// wheel, an upgrade), any car it can buy, and the daily bonus still to collect. Refreshed on
// the first frame and then every freshInterval seconds of game time.
class GarageUnlockCheck : public engine::Behaviour {
public:
    engine::Ref<Garage> targetGarage;
    engine::Ref<engine::GameObject> paintUnlockAvailable;
    engine::Ref<engine::GameObject> tyreUnlockAvailable;
    engine::Ref<engine::GameObject> upgradeAvailable;
    engine::Ref<engine::GameObject> carUnlockAvailable;
    engine::Ref<engine::GameObject> dailyRed1;
    engine::Ref<engine::GameObject> dailyRed2;
    float freshInterval = 0.2f;
    float freshLeftTime = 0.0f;
    int preCoinCount = -1;
    std::shared_ptr<VexUserDataData> userData;
    std::shared_ptr<VexCarData> preCarData;

    void Update() override;
    void FreshState();

    static bool CheckItemUnlock(const std::vector<std::shared_ptr<VexItemData>>& items, int coins);
    static bool CheckCarUnlock(const std::vector<std::shared_ptr<VexCarData>>& cars, int coins);
    static bool CheckUpgrade(const VexCarData& car, int coins);
    void isShowDailyRed();
    static bool isDailyGetAllReward();
};

}  // namespace game
