#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// The glue of the shop screen, both the scene "Shop" and the shop panel of the widget stack:
// back and close, the coins a reward grants, and the state of the rewarded-advert button.
class Shop : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> watchADBtn;
    engine::Ref<engine::GameObject> invalidMask;  // shown instead of the advert button once used
    engine::Ref<engine::GameObject> coinShow;     // the shop's own coin display

    static inline const char* const kWatchKey = "isCanWatchADBtn";

    void Start() override;
    void Back();
    void closeShop();
    void GainCoin(int amount);
    void RefreshWatch(bool flag);
    void WatchBtn();
};

}  // namespace game
