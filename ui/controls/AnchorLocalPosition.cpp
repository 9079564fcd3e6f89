/*
 * Sets the local position, measures the world shift that results and takes it off each direct
 * child's world position.
 */
#include "ui/controls/AnchorLocalPosition.h"

#include "platform/core/Transform.h"

namespace game {

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    const engine::Vector3 p = transform()->localPosition();
    // Scales the current local position per axis, so calls compound: with anchorValue.x 0.5, a
    // local x of 10 becomes 5, then 2.5.
    targetPosition = {anchorValue.x * p.x, anchorValue.y * p.y, anchorValue.z * p.z};
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    engine::Transform* own = transform();
    const engine::Vector3 before = own->position();
    own->set_localPosition(targetPosition);
    const engine::Vector3 delta = own->position() - before;
    for (int i = 0; i < own->childCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        child->set_position(child->position() - delta);
    }
}

}  // namespace game
