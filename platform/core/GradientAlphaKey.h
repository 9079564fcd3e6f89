#pragma once

namespace engine {

// An opacity at a time (0..1) along a Gradient.
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

}  // namespace engine
