#pragma once

#include "platform/core/Color.h"

namespace engine {

// A colour at a time (0..1) along a Gradient. Only rgb is used; alpha comes from alpha keys.
struct GradientColorKey {
    Color color;
    float time = 0;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color_, float time_) : color(color_), time(time_) {}
};

}  // namespace engine
