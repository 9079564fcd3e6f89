/*
 * Tweens a character count and shows that many leading characters of tipInfo, cutting the UTF-8
 * text only between characters.
 */
#include "ui/effects/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tweens.h"

namespace game {

namespace {
// Byte length of the first `n` characters of UTF-8 text, so a prefix never splits one.
size_t PrefixBytes(const std::string& s, long n) {
    size_t i = 0;
    // Each round takes one lead byte and its continuation bytes: for "aéb" and n = 2, i goes to 1
    // and then 3, as é has two bytes.
    for (long count = 0; i < s.size() && count < n; ++count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

void TextAnimation::Refresh() {
    if (!item) return;
    // Clamping comes before the cast because converting an out-of-range float to long is
    // undefined. A length of 2.9 shows 2 characters; negative or non-finite lengths show none.
    const long n = std::isfinite(currentLength) ? static_cast<long>(std::trunc(std::clamp(currentLength, -1e9f, 1e9f)))
                                                : 0;
    item->text = tipInfo.substr(0, PrefixBytes(tipInfo, std::max(n, 0L)));
}

engine::Tween TextAnimation::Begin() {
    currentLength = startValue;
    Refresh();
    return engine::Tweens::To([this] { return currentLength; },
                              [this](float v) {
                                  currentLength = v;
                                  Refresh();
                              },
                              endValue, duration)
        .SetTarget(this);
}

void TextAnimation::Kill() { engine::Tweens::Kill(this); }

}  // namespace game
