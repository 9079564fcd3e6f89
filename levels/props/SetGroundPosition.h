#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// Puts objects on the ground below them. The ground query is static: the plough uses it too.
class SetGroundPosition : public engine::Behaviour {
public:
    int groundLayer = 0;         // layer mask of the ground
    int groundDetectOffset = 1;  // half the probe's height
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    engine::Vector3 groundPosiiton;

    // The highest ground point on a vertical probe from detectOffset above `position` to
    // detectOffset below it, or the probe's bottom when there is none. Solid colliders count,
    // and triggers whose object's name holds "Ground".
    static engine::Vector3 GetGroundPosition(engine::Vector3 position, float detectOffset, int layerMask);
    engine::Vector3 GetGroundPosition(engine::Vector3 position) const;
    void SetToGroundPosiiton(engine::GameObject* targetObject, float targetUpOffset);
    void SetTOGround();

    void Awake() override;
    void Start() override;
};

}  // namespace game
