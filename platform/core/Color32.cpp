#include "platform/core/Color32.h"

#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float channel) {
    // NaN fails both comparisons and lands on 0 rather than in an undefined conversion.
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
