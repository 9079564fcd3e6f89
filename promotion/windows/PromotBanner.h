#pragma once

#include <vector>

#include "platform/ui/CanvasScaler.h"
#include "promotion/PromotBannerPosition.h"
#include "promotion/PromotBannerType.h"
#include "promotion/windows/PromotBannerSizePreset.h"
#include "promotion/windows/PromotItem.h"

namespace game::PromotSystem {

// The house banner: a game's icon strip at the top or bottom edge of the screen, as wide as a
// share of the canvas and as high as the preset of its kind for the canvas's orientation.
class PromotBanner : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotBanner";

    PromotBannerType nowType = PromotBannerType::Banner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    bool IsPromotInfoReady() override;
    GamePtr GetPromotInfo(const GamePtr& avoid) override;

    // Found among the window's parents on first use, then kept.
    engine::CanvasScaler* canvasScaler();
    const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;

    static PromotBanner* Load(WindowField& field, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    // A kind without a preset keeps the size and place it had.
    void FreshLayout();

private:
    engine::Ref<engine::CanvasScaler> canvasScaler_;
};

}  // namespace game::PromotSystem
