#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture2D.h"

namespace game::MobileScreenshot {

// Image helpers of the screenshot service: the fitted picture size, bilinear resampling, the
// logo stamp and small texture factories. A component only so scenes can name it; every
// function is static and returns a new texture the caller owns (the stamp without a logo gives
// its source back). No function changes its inputs.
class TextureUtility : public engine::Behaviour {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    // The screen's aspect with its long side at most the larger side of `initSize`, shrunk in
    // whole steps of 5 %, each side a multiple of 8.
    static engine::Vector2 GetFitScreenshotSize(engine::Vector2 initSize);

    // `logoAnchor` 0..8 reads as upper/middle/lower rows of left/centre/right columns (above 8
    // counts as lower right). Logo pixels that would land outside the picture are skipped.
    static TexturePtr CombineTexture(const TexturePtr& source, const TexturePtr& logoTexture, int logoAnchor,
                                     float logoAlpha = 1.0f);

    static TexturePtr CreateTexture(int width, int height,
                                    engine::TextureFormat format = engine::TextureFormat::RGB24,
                                    bool mipmap = false);
    static TexturePtr CreateColorTexture(const engine::Color& targetColor, int width, int height);
    static TexturePtr CreateColorTexture(const engine::Color& targetColor, engine::Vector2 size);
    static TexturePtr InstanceTexture(const TexturePtr& source);

    // Samples at x / width (not the pixel centre), so the first row and column repeat the
    // source's first pixels exactly.
    static TexturePtr ScaleTexture(const TexturePtr& source, int targetWidth, int targetHeight);
    static TexturePtr ScaleTexture(const TexturePtr& source, engine::Vector2 targetSize);

private:
    static void GetIndex(int anchor, const engine::Texture2D& small, const engine::Texture2D& big, int smallX,
                         int smallY, int& bigX, int& bigY);
    static int LengthIndex(int width, int height, int x, int y);
    static float CaculateCombineAlpha(float alpha1, float alpha2);
    static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2);
    static engine::Color CaculateCombineColor(const engine::Color& sourceColor, const engine::Color& additionColor,
                                              float additionStrength);
};

}  // namespace game::MobileScreenshot
