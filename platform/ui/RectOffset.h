#pragma once

namespace engine {

// Insets from the four edges of a rectangle (layout padding), in whole pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace engine
