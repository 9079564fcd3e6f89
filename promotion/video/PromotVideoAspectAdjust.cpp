/*
 * FreshImageSize takes the area's size and the source texture's size, turns them into one ratio
 * per axis, and lets adjustType choose the factors for the image's new size. Missing inputs fall
 * back to the sizes stored in the fields, so the calculation always has numbers to work with. The
 * rectangle to resize is looked up again on each pass, so replacing the image component takes
 * effect on the next one.
 */
#include "promotion/video/PromotVideoAspectAdjust.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace game::PromotSystem {

engine::RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
    if (videoImage) return CheckAndGetRectTransform(_adjustTargetRect, videoImage.get());
    if (spriteImage) return CheckAndGetRectTransform(_adjustTargetRect, spriteImage.get());
    // With neither image set, a rectangle assigned by hand is used as it is.
    return _adjustTargetRect.get();
}

std::shared_ptr<engine::Texture> PromotVideoAspectAdjust::sourceTexture() const {
    // The player takes precedence even while it has no texture: the result is then null, not the
    // image's texture, and the last source size stays in use.
    if (videoPlayer) return videoPlayer->texture();
    if (videoImage) return videoImage->texture;
    if (spriteImage && spriteImage->sprite) return spriteImage->sprite->texture();
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (limitAreaRect) {
        const engine::Rect area = limitAreaRect->rect();
        limitAreaSize = {area.width, area.height};
    }
    if (auto texture = sourceTexture(); IsAlive(texture))
        videoSourceSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // A source without size would divide by zero; it keeps the area's size instead.
    const float sourceWidth = videoSourceSize.x > 0.0f ? videoSourceSize.x : limitAreaSize.x;
    const float sourceHeight = videoSourceSize.y > 0.0f ? videoSourceSize.y : limitAreaSize.y;
    const float sx = sourceWidth > 0.0f ? limitAreaSize.x / sourceWidth : 1.0f;
    const float sy = sourceHeight > 0.0f ? limitAreaSize.y / sourceHeight : 1.0f;
    sizeScale = {sx, sy, 1.0f};
    float fx = sx, fy = sy;
    // For a 100 by 100 source in a 200 by 100 area, sx is 2 and sy is 1. FitInside gives 100 by
    // 100, FitOutside 200 by 200, the average 150 by 150, and NoScaling stretches the source to
    // 200 by 100.
    switch (adjustType) {
        case AspectAdjustType::NoScaling: break;
        case AspectAdjustType::FitVertically: fx = fy = sy; break;
        case AspectAdjustType::FitHorizontally: fx = fy = sx; break;
        case AspectAdjustType::FitInside: fx = fy = std::min(sx, sy); break;
        case AspectAdjustType::FitOutside: fx = fy = std::max(sx, sy); break;
        default: fx = fy = (sx + sy) / 2.0f; break;
    }
    if (adjustType != AspectAdjustType::NoScaling) sizeScale.z = fx;
    // Rounded up to whole units: a 100 by 75 source at factor 0.5 becomes 50 by 38.
    targetSize = {std::ceil(sourceWidth * fx), std::ceil(sourceHeight * fy)};
    if (engine::RectTransform* target = adjustTargetRect()) {
        target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
        target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, targetSize.y);
    }
}

void PromotVideoAspectAdjust::Reset() {
    // The cast gives null on an object with a plain transform, and limitAreaSize then keeps its
    // set value.
    limitAreaRect = dynamic_cast<engine::RectTransform*>(transform());
    if (transform()->childCount() == 0) return;
    engine::GameObject* child = transform()->GetChild(0)->gameObject();
    videoImage = child->GetComponent<engine::RawImage>();
    spriteImage = child->GetComponent<engine::Image>();
}

}  // namespace game::PromotSystem
