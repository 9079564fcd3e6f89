#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GradientAlphaKey.h"
#include "platform/core/GradientColorKey.h"

namespace engine {

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's value holds from the previous key up to its own time
};

// Colour over normalised time, from separate colour and alpha keys (kept sorted by time).
class Gradient {
public:
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    void set_colorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void set_alphaKeys(std::vector<GradientAlphaKey> keys);
    GradientMode mode() const { return mode_; }
    void set_mode(GradientMode mode) { mode_ = mode; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // t is clamped to 0..1; before the first key and after the last the end key holds.
    // Without colour keys rgb is white, without alpha keys alpha is 1.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
