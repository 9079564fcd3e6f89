#pragma once

namespace game {

// A paint colour as the data tables hold it: red, green, blue and alpha from 0 to 1.
struct VexColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Component by component, which is how a colour setter decides whether anything changed.
    friend bool operator==(const VexColor&, const VexColor&) = default;
};

}  // namespace game
