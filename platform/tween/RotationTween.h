#pragma once

#include <functional>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// A rotation tween towards Euler angles (degrees), read by one of the rotate modes. The
// rotation itself is read and written as a quaternion, in whatever space the getter and setter
// work (world or local).
class RotationTween final : public TweenCore {
public:
    RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                    float seconds, RotateMode mode);

protected:
    void Begin() override;
    void Render(double from, double to) override;

private:
    bool Adds() const { return mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd; }

    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 given_;
    RotateMode mode_;
    Quaternion startRotation_, endRotation_;
    Vector3 startEuler_, endEuler_;
};

}  // namespace engine
