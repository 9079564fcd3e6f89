/*
 * Builds, edits and samples a keyed curve. Both AddKey and set_keys, which the constructors use,
 * leave keys_ in ascending time, and the binary searches in Evaluate and AddKey depend on that
 * order. Evaluate answers empty curves and times at or beyond the ends first, then blends the two
 * keys around the time.
 */
#include "platform/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key holding valueStart is
    // returned and valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than time. With time strictly between the end keys, it and its
    // predecessor both exist and dt is above zero, even where keys share a time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    // An infinite tangent on either side turns the segment into a step that holds a's value until
    // b's time, and keeps infinity out of the cubic.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 range of s. With flat
    // tangents from (0, 0) to (2, 10), time 0.5 gives s = 0.25 and 0.15625 * 10 = 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * dt;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();  // before insert, which may reallocate
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    // Unlike AddKey, this keeps keys that share a time, and the stable sort leaves them in the
    // order given.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Keyframe AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve key " + std::to_string(index) + " is out of range; the curve has " +
                        std::to_string(length()) + " keys");
        return {};
    }
    return keys_[static_cast<size_t>(index)];
}

}  // namespace engine
