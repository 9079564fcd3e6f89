#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Put on an overlay that covers the banner: it keeps the mediation banner hidden while the
// overlay is shown. A toggler that only locks leaves its lock for someone else to lift.
class BannerToggler : public engine::Behaviour {
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner();
    void UnLockBanner();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
