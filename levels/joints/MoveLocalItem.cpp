/*
 * Starts from the root's local position, writes each new value back there and then refreshes the
 * connected joints.
 */
#include "levels/joints/MoveLocalItem.h"

#include "platform/core/Transform.h"

namespace game {

void MoveLocalItem::Init() { actionCurrentValue = Root()->localPosition(); }

void MoveLocalItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    Root()->set_localPosition(actionCurrentValue);
    FreshConnectedItem();
}

}  // namespace game
