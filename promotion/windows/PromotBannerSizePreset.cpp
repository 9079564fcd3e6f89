#include "promotion/windows/PromotBannerSizePreset.h"

#include <cmath>

namespace game::PromotSystem {

const PromotBannerSizePreset* PromotBannerSizePreset::GetSizePreset(const std::vector<PromotBannerSizePreset>& presets,
                                                                    PromotBannerType type) {
    for (const auto& preset : presets)
        if (preset.type == type) return &preset;
    return nullptr;
}

engine::Vector2 PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    // A hair above the product, so a share that is whole in decimals (0.9 x 720) keeps its last
    // unit through the float rounding of the share.
    const double width = std::trunc(static_cast<double>(lengthRation) * static_cast<double>(canvasWidth) + 1e-3);
    return {std::isfinite(width) ? static_cast<float>(width) : 0.0f, heightPreset};
}

}  // namespace game::PromotSystem
