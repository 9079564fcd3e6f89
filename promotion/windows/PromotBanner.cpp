/*
 * Places one promoted game's view as a strip against the top or bottom edge. Load first has the
 * window made and filled through Display, then applies the kind and edge, which stay stored for
 * later FreshLayout calls. The layout takes its preset from the list for the current orientation
 * and resizes detailItem alone, not the window around it.
 */
#include "promotion/windows/PromotBanner.h"

#include "platform/core/Format.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/orientation/PromotCanvasOrientation.h"

namespace game::PromotSystem {
namespace {

const char* TypeName(PromotBannerType t) { return t == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }
const char* PositionName(PromotBannerPosition p) { return p == PromotBannerPosition::Top ? "Top" : "Botton"; }

}  // namespace

bool PromotBanner::IsPromotInfoReady() {
    PromotSystemManagers* manager = Manager();
    return manager && manager->IsPromotBannerReady();
}

PromotItem::GamePtr PromotBanner::GetPromotInfo(const GamePtr& avoid) {
    PromotSystemManagers* manager = Manager();
    return manager ? manager->GetPromotBannerInfo(true, avoid) : nullptr;
}

engine::CanvasScaler* PromotBanner::canvasScaler() {
    // An empty result is not remembered, so the search runs again on the next call.
    if (!canvasScaler_) canvasScaler_ = GetComponentInParent<engine::CanvasScaler>(true);
    return canvasScaler_.get();
}

const std::vector<PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
    // An orientation other than LandscapeLeft takes the portrait list.
    return PromotCanvasOrientation::screenOrientation() == engine::ScreenOrientation::LandscapeLeft
               ? bannerSizeLandscapePreset
               : bannerSizePortraitPreset;
}

PromotBanner* PromotBanner::Load(WindowField& field, PromotBannerType type, PromotBannerPosition position) {
    PromotBanner* banner = Display<PromotBanner>(field);
    // Null when the field holds a window of another class or none could be made; no layout happens
    // then.
    if (banner) banner->SetToTargetLayout(type, position);
    return banner;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

void PromotBanner::FreshLayout() {
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
    PromotDebug::Log(engine::Format("Type {0}, Position {1}", TypeName(nowType), PositionName(nowPosition)), gameObject());
    if (!preset) {
        PromotDebug::Log(std::string("Not Such Type Banner:") + TypeName(nowType), gameObject());
        return;
    }
    engine::CanvasScaler* scaler = canvasScaler();
    // Without a scaler the width comes out as 0, while the height still comes from the preset. A
    // 0.6 share of a 1280 reference gives 768.
    const engine::Vector2 size = preset->GetBannerSize(scaler ? scaler->referenceResolution.x : 0.0f);
    engine::RectTransform* rect = detailItem ? detailItem->rectTransform() : nullptr;
    if (!rect) return;
    rect->set_pivot({0.5f, 0.5f});
    PromotDebug::Log(detailItem->name() + " -> banner size :" +
                         engine::Format("({0:F1}, {1:F1})", size.x, size.y),
                     gameObject());
    // The anchors go first: set after the size, a stretched anchor would change it again.
    const engine::Vector2 anchor = nowPosition == PromotBannerPosition::Top ? engine::Vector2{0.5f, 1.0f}
                                                                            : engine::Vector2{0.5f, 0.0f};
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    // With the pivot at the centre, half the height moves the strip fully inside its edge: a
    // height of 100 gives -50 at the top and 50 at the bottom.
    rect->set_anchoredPosition({0.0f, nowPosition == PromotBannerPosition::Top ? -size.y / 2.0f : size.y / 2.0f});
}

}  // namespace game::PromotSystem
