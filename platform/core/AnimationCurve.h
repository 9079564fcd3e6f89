#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Keyframe.h"

namespace engine {

// A float over time: cubic Hermite segments between keys, shaped by their tangents, and
// the end keys' values held outside the key range. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 with no keys.
    float Evaluate(float time) const;

    // Index of the new key, or -1 (and no change) when a key already sits at that time.
    // The (time, value) form gives the key flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Out-of-range indices log an error and give a default key.
    Keyframe operator[](int index) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
