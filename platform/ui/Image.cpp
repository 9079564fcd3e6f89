/*
 * Works out which sprite an image shows and derives its texture, border and layout sizes from it.
 * The override sprite wins while it is alive, and otherwise the plain sprite is used. Sprite
 * pixels become layout units by dividing by pixelsPerUnit, for the preferred sizes and the native
 * size alike.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/AssetPtr.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

size_t Image::layoutSignature() const {
    const Sprite* shown = IsAlive(overrideSprite_) ? overrideSprite_.get() : sprite.get();
    // The sprite enters the digest by address, so swapping sprites is noticed but a change inside
    // the same sprite is not.
    size_t d = LayoutRebuilder::Mix(0, static_cast<const void*>(shown));
    d = LayoutRebuilder::Mix(d, static_cast<int>(type));
    d = LayoutRebuilder::Mix(d, preserveAspect);
    return LayoutRebuilder::Mix(d, pixelsPerUnitMultiplier);
}

std::shared_ptr<Sprite> Image::overrideSprite() const { return IsAlive(overrideSprite_) ? overrideSprite_ : sprite; }

void Image::set_fillAmount(float value) {
    // NaN and infinities leave the previous amount in place; finite values are clamped, so 1.5
    // becomes 1.
    if (!std::isfinite(value)) return;
    fillAmount_ = Mathf::Clamp01(value);
}

bool Image::hasBorder() const {
    auto s = overrideSprite();
    if (!IsAlive(s)) return false;
    const Vector4& b = s->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

float Image::pixelsPerUnit() const {
    auto s = overrideSprite();
    const float spritePpu = IsAlive(s) ? s->pixelsPerUnit() : 100.0f;
    float reference = 100.0f;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
    if (reference <= 0.0f) reference = 100.0f;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels take 32
    // units. The result is kept above zero because callers divide by it.
    const float ppu = spritePpu / reference * (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
    return ppu > 0.0f ? ppu : 1.0f;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    auto s = overrideSprite();
    return IsAlive(s) ? std::shared_ptr<Texture>(s->texture()) : nullptr;
}

void Image::SetNativeSize() {
    auto s = overrideSprite();
    if (!IsAlive(s)) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float ppu = pixelsPerUnit();
    // With both anchors at one point, the size delta is the full size and not an offset from the
    // parent's.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

float Image::PreferredOnAxis(int axis) const {
    auto s = overrideSprite();
    if (!IsAlive(s)) return 0.0f;
    if (type == Type::Sliced || type == Type::Tiled) {
        const Vector4& b = s->border();
        // Sliced and tiled images can fill any size, so they ask only for room for their two
        // borders on the axis.
        return (axis == 0 ? b.x + b.z : b.y + b.w) / pixelsPerUnit();
    }
    return (axis == 0 ? s->rect().width : s->rect().height) / pixelsPerUnit();
}

float Image::preferredWidth() const { return PreferredOnAxis(0); }
float Image::preferredHeight() const { return PreferredOnAxis(1); }

}  // namespace engine
