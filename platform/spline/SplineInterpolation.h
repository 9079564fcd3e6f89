#pragma once

namespace engine {

// How a spline's curve runs between its control points.
enum class SplineInterpolation {
    Linear = 0,
    // Catmull-Rom with knots spaced by the square root of the chord length: no cusps or loops
    // inside a segment, and a straight run of points stays on its line.
    CentripetalCatmullRom = 1,
};

}  // namespace engine
