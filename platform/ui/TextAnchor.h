#pragma once

namespace engine {

// A corner, edge midpoint or centre of a rectangle: where text sits in its rect and where
// layout groups align their children. Row (upper, middle, lower) times 3 plus column.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace engine
