#include "platform/core/Vector3.h"

#include <limits>

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Critically damped spring (a second-order approximation of exp), clamped to maxSpeed.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 original = target;
    float maxChange = maxSpeed * smoothTime;
    change = ClampMagnitude(change, maxChange);
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * expo;
    Vector3 output = target + (change + temp) * expo;
    // Never overshoot the target.
    if (Dot(original - current, output - original) > 0.0f) {
        output = original;
        velocity = deltaTime > 0.0f ? (output - original) / deltaTime : zero();
    }
    return output;
}

}  // namespace engine
