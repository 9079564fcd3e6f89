#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace game {

// One named camera preset of the follow camera, authored in the scene.
struct SmoothFollowData {
    std::string name = "Camera";
    float distance = 10.0f;         // behind the target, before scaling
    float height = 5.0f;            // above the target, before scaling
    float rotationDamping = 0.0f;   // rate of turning toward the target's heading
    float heightDamping = 0.0f;     // rate of climbing toward the wanted height
    float distanceScale = 1.0f;     // multiplies distance and height
    float angleOffset = 0.0f;       // degrees added to the target's heading
    bool isFirstPerson = false;
    engine::Vector3 positionOffset;  // anchor's local position
    engine::Vector3 rotationOffset;  // anchor's local rotation, Euler degrees
    bool isDetectWall = false;
    int cullLayer = 0;  // layers the wall test hits
};

}  // namespace game
