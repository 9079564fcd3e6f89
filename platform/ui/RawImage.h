#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A texture drawn into its rect without a sprite; uvRect picks the part of the texture shown
// (normalised, the whole texture by default).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the rect to the pixels of the shown part of the texture; nothing without one.
    void SetNativeSize() override;
    std::shared_ptr<Texture> mainTexture() const override { return texture; }
};

}  // namespace engine
