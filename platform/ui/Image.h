#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

class TypeRegistry;

// A sprite drawn into its rect: stretched (simple), nine-sliced by the sprite's border,
// tiled, or filled up to fillAmount from an edge or around a centre. Its preferred size for
// layout is the sprite's size in canvas units (the border's size for sliced and tiled).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Values of fillOrigin per fill method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool useSpriteMesh = false;
    float pixelsPerUnitMultiplier = 1.0f;

    // A sprite shown in place of `sprite` while set (state transitions use it); reading gives
    // the sprite actually shown.
    std::shared_ptr<Sprite> overrideSprite() const;
    void set_overrideSprite(std::shared_ptr<Sprite> value) { overrideSprite_ = std::move(value); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void set_fillAmount(float value);
    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    // Sizes the rect to the shown sprite's pixel size (in canvas units); nothing without one.
    void SetNativeSize() override;
    std::shared_ptr<Texture> mainTexture() const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    size_t layoutSignature() const override;

private:
    friend void RegisterUiTypes(TypeRegistry&);
    float PreferredOnAxis(int axis) const;

    std::shared_ptr<Sprite> overrideSprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
