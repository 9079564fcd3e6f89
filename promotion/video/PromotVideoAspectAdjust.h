#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"

namespace game::PromotSystem {

// Sizes a video's (or a picture's) image every frame so its source fits an area by one of
// six rules, keeping the source's proportions where the rule asks for it.
class PromotVideoAspectAdjust : public engine::Behaviour {
public:
    enum class AspectAdjustType {
        NoScaling = 0,
        FitVertically = 1,
        FitHorizontally = 2,
        FitInside = 3,
        FitOutside = 4,
        FitBetweenInsideAndOutSide = 5,
    };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    engine::Vector2 limitAreaSize{96.0f, 96.0f};
    // The last source size seen; kept while no texture is there.
    engine::Vector2 videoSourceSize{100.0f, 100.0f};
    engine::Vector3 sizeScale{1.0f, 1.0f, 0.0f};
    engine::Vector2 targetSize{100.0f, 100.0f};
    engine::Ref<engine::RectTransform> limitAreaRect;
    engine::Ref<engine::RectTransform> _adjustTargetRect;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::Image> spriteImage;

    // The image being resized: the raw image's rectangle, else the sprite image's.
    engine::RectTransform* adjustTargetRect();
    std::shared_ptr<engine::Texture> sourceTexture() const;

    void FreshImageSize();
    // Editor set-up: the area is this object's rectangle, the images come from its first child.
    void Reset();

    // Keeps `cache` while it is `item`'s own rectangle, else takes `item`'s; empties it when
    // there is no item.
    template <class T>
    static engine::RectTransform* CheckAndGetRectTransform(engine::Ref<engine::RectTransform>& cache, T* item) {
        if (!item) {
            cache = nullptr;
            return nullptr;
        }
        if (!cache || cache->gameObject() != item->gameObject())
            cache = dynamic_cast<engine::RectTransform*>(item->transform());
        return cache.get();
    }

    void Update() override { FreshImageSize(); }
};

}  // namespace game::PromotSystem
