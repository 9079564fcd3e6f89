/*
 * Builds the tweens that move, turn and scale a transform. Each public method refuses a dead
 * transform, wraps a getter and a setter of one property in lambdas, starts a tween on them and
 * sets the transform as its target. The lambdas hold a bare pointer, so that target link matters:
 * through it the tween system and the handle notice a destroyed transform and drop the tween
 * instead of calling the setter.
 */
#include "platform/tween/TransformTween.h"

#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// Callers test this before they build any lambda around the pointer. `what` names the helper in
// the log, as in "MoveX tween needs a live transform".
bool Check(const Transform* t, const char* what) {
    if (IsAlive(t)) return true;
    Debug::LogError(std::string(what) + " tween needs a live transform");
    return false;
}

// The handle comes in by value, but its copies share one core, so the target set here holds for
// the tween that was already started.
Tween Targeted(Tween tween, Transform* t) {
    tween.SetTarget(t);
    return tween;
}

// A tween of one axis of a vector property: reads the whole vector, writes back one axis.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween Axis(Transform* t, int axis, float end, float duration, const char* what) {
    if (!Check(t, what)) return Tween();
    return Targeted(Tweens::To([t, axis] { return (t->*Get)()[axis]; },
                               [t, axis](float v) {
                                   // The vector is read afresh on every write, so the other two
                                   // axes keep whatever they have by now. If x is to become 3
                                   // while the position is (1, 5, 2), the result is (3, 5, 2). A
                                   // vector kept from the start would undo a MoveY running beside
                                   // a MoveX.
                                   Vector3 p = (t->*Get)();
                                   p[axis] = v;
                                   (t->*Set)(p);
                               },
                               end, duration),
                    t);
}

// Writes all three components each time, so beside an axis tween of the same property the one that
// writes later in the frame wins on that axis.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
Tween Whole(Transform* t, Vector3 end, float duration, const char* what) {
    if (!Check(t, what)) return Tween();
    return Targeted(Tweens::To([t] { return (t->*Get)(); }, [t](Vector3 v) { (t->*Set)(v); }, end, duration), t);
}

}  // namespace

Tween TransformTween::Move(Transform* t, Vector3 end, float d) {
    return Whole<&Transform::position, &Transform::set_position>(t, end, d, "Move");
}
// The axis number indexes the Vector3: 0 is x, 1 is y and 2 is z, here and in the other axis
// helpers.
Tween TransformTween::MoveX(Transform* t, float end, float d) {
    return Axis<&Transform::position, &Transform::set_position>(t, 0, end, d, "MoveX");
}
Tween TransformTween::MoveY(Transform* t, float end, float d) {
    return Axis<&Transform::position, &Transform::set_position>(t, 1, end, d, "MoveY");
}
Tween TransformTween::MoveZ(Transform* t, float end, float d) {
    return Axis<&Transform::position, &Transform::set_position>(t, 2, end, d, "MoveZ");
}
Tween TransformTween::LocalMove(Transform* t, Vector3 end, float d) {
    return Whole<&Transform::localPosition, &Transform::set_localPosition>(t, end, d, "LocalMove");
}
Tween TransformTween::LocalMoveX(Transform* t, float end, float d) {
    return Axis<&Transform::localPosition, &Transform::set_localPosition>(t, 0, end, d, "LocalMoveX");
}
Tween TransformTween::LocalMoveY(Transform* t, float end, float d) {
    return Axis<&Transform::localPosition, &Transform::set_localPosition>(t, 1, end, d, "LocalMoveY");
}
Tween TransformTween::LocalMoveZ(Transform* t, float end, float d) {
    return Axis<&Transform::localPosition, &Transform::set_localPosition>(t, 2, end, d, "LocalMoveZ");
}

// The end is given as Euler angles while the property is a quaternion, so this builds a
// RotationTween with the mode and hands it to Tweens::Start instead of going through Whole.
Tween TransformTween::Rotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
    if (!Check(t, "Rotate")) return Tween();
    return Targeted(Tweens::Start(std::make_shared<RotationTween>([t] { return t->rotation(); },
                                                                   [t](Quaternion q) { t->set_rotation(q); }, endEuler,
                                                                   d, mode)),
                    t);
}

Tween TransformTween::LocalRotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
    if (!Check(t, "LocalRotate")) return Tween();
    return Targeted(Tweens::Start(std::make_shared<RotationTween>([t] { return t->localRotation(); },
                                                                   [t](Quaternion q) { t->set_localRotation(q); },
                                                                   endEuler, d, mode)),
                    t);
}

Tween TransformTween::Scale(Transform* t, Vector3 end, float d) {
    return Whole<&Transform::localScale, &Transform::set_localScale>(t, end, d, "Scale");
}
// Spreads one number over the three axes, so 2 ends at (2, 2, 2) even if the scale was uneven at
// the start.
Tween TransformTween::Scale(Transform* t, float uniformEnd, float d) {
    return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), d);
}
Tween TransformTween::ScaleX(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::set_localScale>(t, 0, end, d, "ScaleX");
}
Tween TransformTween::ScaleY(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::set_localScale>(t, 1, end, d, "ScaleY");
}
Tween TransformTween::ScaleZ(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::set_localScale>(t, 2, end, d, "ScaleZ");
}

}  // namespace engine
