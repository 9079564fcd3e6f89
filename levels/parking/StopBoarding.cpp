/*
 * Runs the door tweens of a vehicle at a stop and ends the stop, destroying its object and posting
 * BusPeopleGoInOver with the mission as sender.
 */
#include "levels/parking/StopBoarding.h"

#include "platform/core/Transform.h"
#include "platform/runtime/NotificationCenter.h"
#include "ui/named/UITween.h"

namespace game::stop_boarding {

void OpenDoor() { UITween::ShowTween("OpenBusDoor"); }

void Finish(engine::Behaviour* mission) {
    // A mission with no parent stands for the whole stop itself.
    engine::Transform* parent = mission->transform()->parent();
    engine::Object::Destroy(parent ? parent->gameObject() : mission->gameObject());
    UITween::HideTween("OpenBusDoor2");
    engine::NotificationCenter::Default().PostNotification(mission, "BusPeopleGoInOver");
}

}  // namespace game::stop_boarding
