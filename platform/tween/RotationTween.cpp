/*
 * Plays a rotation from a start captured once to a target given in Euler degrees. Begin reads the
 * getter and fixes the end points, and Render derives each pose from those alone, so rounding does
 * not build up between frames. The two adding modes turn the start rotation by a share of the
 * given angles; the others interpolate between two orientations or two sets of angles.
 */
#include "platform/tween/RotationTween.h"

#include <utility>

#include "platform/core/Debug.h"

namespace engine {

RotationTween::RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 endEuler, float seconds, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), given_(endEuler), mode_(mode) {
    duration = seconds;
}

void RotationTween::Begin() {
    startRotation_ = getter_();
    startEuler_ = startRotation_.eulerAngles();
    if (Adds()) {
        // The angles are a change by nature; "from" plays the same turn backwards.
        endEuler_ = given_;
    } else {
        endEuler_ = relative ? startEuler_ + given_ : given_;
        if (from) std::swap(startEuler_, endEuler_);
        // Must follow the swap, since startEuler_ now holds the given angles. Without "from", the
        // quaternion as read is kept rather than rebuilt from its angles.
        startRotation_ = from ? Quaternion::Euler(startEuler_) : startRotation_;
        endRotation_ = Quaternion::Euler(endEuler_);
    }
    if (speedBased) {
        const float degrees = Adds() ? given_.magnitude() : (endEuler_ - startEuler_).magnitude();
        if (!(duration > 0.0f)) {
            Debug::LogError("A speed-based rotation needs a positive speed in degrees per second");
            duration = 0.0f;
        } else {
            // Until here duration holds degrees per second: 90 degrees at 45 becomes 2 seconds.
            duration = degrees / duration;
        }
    }
}

void RotationTween::Render(double, double to) {
    int loop = 0;
    float fraction = 1.0f;
    LoopAt(to, loop, fraction);
    if (loopType == LoopType::Yoyo && (loop & 1)) fraction = 1.0f - fraction;
    float eased = EaseAt(fraction);
    const int laps = loopType == LoopType::Incremental ? loop : 0;

    if (Adds()) {
        if (from) eased = 1.0f - eased;
        // Finished incremental loops count as whole turns: 90 degrees, loop index 2 and eased 0.5
        // give 225.
        const Quaternion turn = Quaternion::Euler(given_ * (eased + static_cast<float>(laps)));
        // The product order picks the axes: a turn on the left acts about the parent's axes, on
        // the right about the object's own.
        setter_(mode_ == RotateMode::WorldAxisAdd ? turn * startRotation_ : startRotation_ * turn);
        return;
    }
    const Vector3 lap = (endEuler_ - startEuler_) * static_cast<float>(laps);
    if (mode_ == RotateMode::FastBeyond360) {
        // Interpolating the angles keeps full turns. As quaternions, 0 and 720 degrees are the
        // same orientation and nothing would move.
        setter_(Quaternion::Euler(Vector3::LerpUnclamped(startEuler_ + lap, endEuler_ + lap, eased)));
    } else if (laps == 0) {
        setter_(Quaternion::SlerpUnclamped(startRotation_, endRotation_, eased));
    } else {
        setter_(Quaternion::SlerpUnclamped(Quaternion::Euler(startEuler_ + lap), Quaternion::Euler(endEuler_ + lap),
                                          eased));
    }
}

}  // namespace engine
