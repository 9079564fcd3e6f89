/*
 * Evaluates a colour gradient from two independent key lists, one for rgb and one for alpha. The
 * setters sort each list by time, and Evaluate depends on that order because Sample takes the
 * first key at or after t and its predecessor as neighbours.
 */
#include "platform/core/Gradient.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace engine {

namespace {
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // The stable sort keeps keys with equal times in the order given, which allows a hard jump at
    // that time.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Keys must be sorted and non-empty. `value` reads what a key contributes.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Read value) {
    auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    if (next == keys.end()) return value(keys.back());
    // The test for the first key also protects `next - 1` below. In Fixed mode the key ahead gives
    // the value.
    if (next == keys.begin() || mode == GradientMode::Fixed || next->time == t) return value(*next);
    auto prev = next - 1;
    // Here prev->time < t < next->time, so the divisor is not zero. Keys at 0.2 and 0.6 with t =
    // 0.3 give f = 0.25.
    float f = (t - prev->time) / (next->time - prev->time);
    return value(*prev) + (value(*next) - value(*prev)) * f;
}
}  // namespace

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
    SortByTime(keys);
    colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
    SortByTime(keys);
    alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    set_colorKeys(std::move(colorKeys));
    set_alphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color rgb = colorKeys_.empty()
                    ? Color::white()
                    : Sample<GradientColorKey, Color>(colorKeys_, t, mode_,
                                                      [](const GradientColorKey& k) { return k.color; });
    float alpha = alphaKeys_.empty()
                      ? 1.0f
                      : Sample<GradientAlphaKey, float>(alphaKeys_, t, mode_,
                                                        [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
