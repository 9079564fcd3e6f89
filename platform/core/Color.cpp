/*
 * Blends colours and converts between RGB and HSV. Both conversions split the hue circle into six
 * sectors starting at red, so hue 0 and hue 1 mean the same colour.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float maxC = std::max({rgb.r, rgb.g, rgb.b});
    float minC = std::min({rgb.r, rgb.g, rgb.b});
    float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    // Greys have no hue, so 0 is given and the divisions by delta below are avoided.
    if (delta <= 0) {
        h = 0;
        return;
    }
    float sector;
    if (maxC == rgb.r)
        sector = (rgb.g - rgb.b) / delta;
    else if (maxC == rgb.g)
        sector = 2 + (rgb.b - rgb.r) / delta;
    else
        sector = 4 + (rgb.r - rgb.g) / delta;
    // Reds leaning to blue give a negative sector, which Repeat wraps: (1, 0, 0.5) gives -0.5 / 6,
    // so h is about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap keeps a hue that rounds up to 6 in the last sector, where f = 1 still yields red.
    int sector = std::min(static_cast<int>(h), 5);
    float f = h - static_cast<float>(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    Color c;
    switch (sector) {
        case 0: c = {v, t, p}; break;
        case 1: c = {q, v, p}; break;
        case 2: c = {p, v, t}; break;
        case 3: c = {p, q, v}; break;
        case 4: c = {t, p, v}; break;
        default: c = {v, p, q}; break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
    return c;
}

}  // namespace engine
