/*
 * Computes a reduced picture size from the screen, and builds new textures by filling a pixel
 * array and writing it in one go. Stamping a logo takes its position from GetIndex, its array
 * offset from LengthIndex and its blended colour from CaculateCombineColor. The functions share no
 * state, so no order of calls is needed between them. Those that fill pixels end with SetPixels
 * and then Apply, while CreateTexture alone leaves the content to its caller.
 */
#include "shell/screenshot/TextureUtility.h"

#include <algorithm>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"

namespace game::MobileScreenshot {

using engine::Color;
using engine::Texture2D;
using engine::Vector2;

Vector2 TextureUtility::GetFitScreenshotSize(Vector2 initSize) {
    // Single precision throughout: the steps of 5 % land on the sizes the service always had
    // (0.75 / 0.05 must give 15, not 14).
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float m = std::max(initSize.x, initSize.y);
    const float s = std::max(w, h);
    Vector2 size{w, h};
    // Only shrinks: a request at or above the screen's long side keeps the full screen size, which
    // is still rounded below.
    if (m < s) {
        const float ratio = m / s;
        // The cast rounds down to whole steps. A 1920 x 1080 screen with a long side of 1500 gives
        // 0.78125, so k = 15, the factor is 0.75 and the size is 1440 x 810.
        const int k = static_cast<int>(ratio / 0.05f);
        const float factor = static_cast<float>(k) * 0.05f;
        size = Vector2{w * factor, h * factor};
    }
    // Rounds each side down to a multiple of 8 on its own, so the aspect can shift slightly: 1440
    // x 810 becomes 1440 x 808.
    size.x = static_cast<float>(static_cast<int>(size.x * 0.125f) * 8);
    size.y = static_cast<float>(static_cast<int>(size.y * 0.125f) * 8);
    engine::Debug::Log(engine::Format("Screen Size ({0}, {1}), Target Size ({2}, {3})", static_cast<int>(w),
                                      static_cast<int>(h), static_cast<int>(size.x), static_cast<int>(size.y)));
    return size;
}

TextureUtility::TexturePtr TextureUtility::CombineTexture(const TexturePtr& source, const TexturePtr& logoTexture,
                                                          int logoAnchor, float logoAlpha) {
    // Without a live logo the caller gets the source pointer itself, not a copy, so changing the
    // result would change the source too.
    if (!engine::IsAlive(logoTexture) || !engine::IsAlive(source)) return source;
    auto result = CreateTexture(source->width(), source->height(), source->format(), false);
    // The array starts as a full copy of the picture, so pixels the logo does not cover keep their
    // colour.
    std::vector<Color> pixels = source->GetPixels();
    const std::vector<Color> logo = logoTexture->GetPixels();
    const int bw = source->width(), bh = source->height();
    const int sw = logoTexture->width(), sh = logoTexture->height();
    for (int x = 0; x < sw; ++x) {
        for (int y = 0; y < sh; ++y) {
            int bx = 0, by = 0;
            GetIndex(logoAnchor, *logoTexture, *source, x, y, bx, by);
            // A logo larger than the picture would write past its rows; those pixels are dropped.
            if (bx < 0 || by < 0 || bx >= bw || by >= bh) continue;
            // The range check above must come first: in a picture 100 wide, x = 100 and y = 0
            // would give offset 100, which is the first pixel of the next row.
            Color& target = pixels[LengthIndex(bw, bh, bx, by)];
            target = CaculateCombineColor(target, logo[LengthIndex(sw, sh, x, y)], logoAlpha);
        }
    }
    result->SetPixels(pixels);
    result->Apply();
    return result;
}

TextureUtility::TexturePtr TextureUtility::CreateTexture(int width, int height, engine::TextureFormat format,
                                                         bool mipmap) {
    return std::make_shared<Texture2D>(width, height, format, mipmap);
}

TextureUtility::TexturePtr TextureUtility::CreateColorTexture(const Color& targetColor, int width, int height) {
    auto tex = CreateTexture(width, height);
    // The count comes from the created texture, and the lower bound of 0 keeps a negative product
    // from turning into a huge unsigned size.
    tex->SetPixels(std::vector<Color>(static_cast<size_t>(std::max(0, tex->width() * tex->height())), targetColor));
    tex->Apply();
    return tex;
}

TextureUtility::TexturePtr TextureUtility::CreateColorTexture(const Color& targetColor, Vector2 size) {
    return CreateColorTexture(targetColor, static_cast<int>(size.x), static_cast<int>(size.y));
}

// Gives an independent copy with the same size and format but no mipmaps, or null when the source
// is not alive.
TextureUtility::TexturePtr TextureUtility::InstanceTexture(const TexturePtr& source) {
    if (!engine::IsAlive(source)) return nullptr;
    auto copy = CreateTexture(source->width(), source->height(), source->format(), false);
    copy->SetPixels(source->GetPixels());
    copy->Apply();
    return copy;
}

TextureUtility::TexturePtr TextureUtility::ScaleTexture(const TexturePtr& source, int targetWidth, int targetHeight) {
    if (!engine::IsAlive(source)) return nullptr;
    auto result = CreateTexture(targetWidth, targetHeight, source->format(), false);
    const int w = result->width(), h = result->height();
    std::vector<Color> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The coordinates stay below 1: a target width of 4 samples at 0, 0.25, 0.5 and 0.75.
            pixels[LengthIndex(w, h, x, y)] = source->GetPixelBilinear(
                static_cast<float>(x) / static_cast<float>(targetWidth), static_cast<float>(y) / static_cast<float>(targetHeight));
        }
    }
    result->SetPixels(pixels);
    result->Apply();
    return result;
}

TextureUtility::TexturePtr TextureUtility::ScaleTexture(const TexturePtr& source, Vector2 targetSize) {
    return ScaleTexture(source, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

// Turns a logo pixel into a picture pixel. With anchor 5, a 100 x 80 picture and a 20 x 10 logo,
// column 2 and row 1 give offsets of 80 and 35. The result may be negative or too large when the
// logo is bigger, so the caller must check it.
void TextureUtility::GetIndex(int anchor, const Texture2D& small, const Texture2D& big, int smallX, int smallY,
                              int& bigX, int& bigY) {
    const int bw = big.width(), bh = big.height();
    const int sw = small.width(), sh = small.height();
    // Negative anchors count as 0, the upper left.
    const int column = anchor > 8 ? 2 : std::max(anchor, 0) % 3;
    const int row = anchor > 8 ? 2 : std::max(anchor, 0) / 3;  // 0 upper, 1 middle, 2 lower
    if (column == 0) {
        bigX = smallX;
    } else if (column == 1) {
        bigX = smallX + (bw - sw) / 2;
    } else {
        bigX = bw - sw + smallX;
    }
    // Rows of pixels count from the bottom, so the lower row needs no offset and the upper one
    // starts at bh - sh.
    if (row == 2) {
        bigY = smallY;
    } else if (row == 1) {
        bigY = smallY + (bh - sh) / 2;
    } else {
        bigY = bh - sh + smallY;
    }
}

int TextureUtility::LengthIndex(int width, int /*height*/, int x, int y) { return x + width * y; }

float TextureUtility::CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }

float TextureUtility::CaculateCombineRGB(float rgb1, float /*alpha1*/, float rgb2, float alpha2) {
    return rgb2 * alpha2 + (1.0f - alpha2) * rgb1;
}

// The logo's own alpha times the strength sets its weight, and the picture's alpha is kept. With
// alpha 0.5 and strength 0.5 the weight is 0.25, so 0.8 under 0.4 becomes 0.7.
Color TextureUtility::CaculateCombineColor(const Color& sourceColor, const Color& additionColor, float additionStrength) {
    const float a = additionColor.a * additionStrength;
    return Color{CaculateCombineRGB(sourceColor.r, sourceColor.a, additionColor.r, a),
                 CaculateCombineRGB(sourceColor.g, sourceColor.a, additionColor.g, a),
                 CaculateCombineRGB(sourceColor.b, sourceColor.a, additionColor.b, a), sourceColor.a};
}

}  // namespace game::MobileScreenshot
