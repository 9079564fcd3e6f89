#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/runtime/NotificationCenter.h"
#include "shell/data/VexCarData.h"

namespace engine {
class CarController;
}

namespace game {

// Makes a car model look and drive like the player's car record: paints the body and the
// wheels from the chosen paint and wheel items, previews a locked item while the player
// browses the garage, and on a drivable car sets the controller's steer angle and top speed
// from the upgrade level.
class PartyBus : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> body;   // receives the paint
    std::shared_ptr<engine::Material> wheel;  // receives the wheel texture
    std::string CarName = "car1";             // item key of the car record shown
    bool isUseColor = false;                  // paint as the item's colour, not its texture
    // The record as read at the last refresh; the speed methods read it.
    std::shared_ptr<VexCarData> cardata;

    // The plough speed.
    static constexpr float kLowTopSpeed = 10.0f;

    void Awake() override;

    void FreashPartyBusSurface();
    // Previews: the sender is the garage item button, an IVexItemSource.
    void FreshLockedPaintItem(const engine::Notification& note);
    void FreshLockedWheelItem(const engine::Notification& note);

    void ChangeToLowSpeed();
    void ChangeToHighSpeed();

private:
    void ApplyPaint(const VexItemData& paint);
    void ApplyWheel(const VexItemData& wheelItem);
    float UpgradedTopSpeed() const;
};

}  // namespace game
