/*
 * Finds the ground near a point with a vertical ray and places objects on it. SetTOGround, run
 * from Awake or Start when the matching flag is set, passes its own object to SetToGroundPosiiton,
 * which probes, stores the result in groundPosiiton and moves the object there.
 */
#include "levels/props/SetGroundPosition.h"

#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

engine::Vector3 SetGroundPosition::GetGroundPosition(engine::Vector3 position, float detectOffset, int layerMask) {
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Vector3 origin = position + up * detectOffset;
    // Starting at the probe's bottom gives the answer for no hit. With y 5 and detectOffset 1 the
    // ray runs from 6 down to 4; hits at 4.3 and 4.8 give 4.8, none gives 4.
    engine::Vector3 ground = position - up * detectOffset;
    const auto hits = engine::Physics::RaycastAll(origin, -up, 2.0f * detectOffset, static_cast<uint32_t>(layerMask),
                                                  engine::QueryTriggerInteraction::Collide);
    for (const auto& hit : hits) {
        if (!hit.collider) continue;
        // The ray reports triggers too, so those not named as ground are dropped here. The name
        // test is case-sensitive.
        const bool counts = !hit.collider->isTrigger() ||
                            hit.collider->gameObject()->name().find("Ground") != std::string::npos;
        if (counts && hit.point.y > ground.y) ground = hit.point;
    }
    return ground;
}

engine::Vector3 SetGroundPosition::GetGroundPosition(engine::Vector3 position) const {
    return GetGroundPosition(position, static_cast<float>(groundDetectOffset), groundLayer);
}

void SetGroundPosition::SetToGroundPosiiton(engine::GameObject* targetObject, float targetUpOffset) {
    if (!targetObject) {
        engine::Debug::LogError("SetGroundPosition: nothing to put on the ground", this);
        return;
    }
    // Off while probing, so its own colliders are not taken for the ground.
    targetObject->SetActive(false);
    const engine::Vector3 ground = GetGroundPosition(targetObject->transform()->position());
    groundPosiiton = ground + engine::Vector3::up() * targetUpOffset;
    targetObject->transform()->set_position(groundPosiiton);
    // The object is active from here on, even if it was inactive before the call.
    targetObject->SetActive(true);
}

void SetGroundPosition::SetTOGround() { SetToGroundPosiiton(gameObject(), upOffset); }

void SetGroundPosition::Awake() {
    if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::Start() {
    if (setTOGroundStart) SetTOGround();
}

}  // namespace game
