#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

namespace engine {

// Tweens of a transform's position, rotation and scale. Each has the transform as its target,
// so it dies with the object and Tweens::Kill(transform) stops it. An axis tween writes only
// its own axis back, so tweens of different axes of one transform run side by side.
// Given no live transform they log an error and hand back an empty handle.
class TransformTween {
public:
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);

    // Towards Euler angles in degrees (world rotation), read by `mode`.
    static Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float uniformEnd, float duration);
    static Tween ScaleX(Transform* t, float end, float duration);
    static Tween ScaleY(Transform* t, float end, float duration);
    static Tween ScaleZ(Transform* t, float end, float duration);
};

}  // namespace engine
