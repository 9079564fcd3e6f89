#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "promotion/PromotBannerType.h"

namespace game::PromotSystem {

// The size of the house banner of one kind: a share of the canvas's reference width and a
// height in canvas units.
class PromotBannerSizePreset {
public:
    PromotBannerType type = PromotBannerType::Banner;
    float lengthRation = 0.6f;
    float heightPreset = 100.0f;

    // The first preset of that kind, or none.
    static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& presets,
                                                       PromotBannerType type);
    // The width is the whole part of the share of the canvas width (1281.9 x 0.6 gives 769).
    engine::Vector2 GetBannerSize(float canvasWidth) const;
};

}  // namespace game::PromotSystem
