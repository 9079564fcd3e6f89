/*
 * Measures a label by counting characters instead of shaping glyphs. VisibleText strips the
 * rich-text tags, LineLengths splits the result into code point counts per line, and the preferred
 * sizes multiply those by the character width and line height. Separately, layoutSignature gives
 * layout a number that moves on when a compared setting changes.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Equal results mean the compared settings did not change between the calls; going to another
// value and back still gives a new number if a call came in between. A new setting that affects
// size must be added to Seen, the comparison and the copy below. Alignment is left out, as it does
// not alter the measured size.
size_t Text::layoutSignature() const {
    // Both zeros alike and a float otherwise by its bits, as a digest of it would tell them.
    auto same = [](float a, float b) {
        // Comparing bits also lets a NaN equal itself; with == alone it would count as a change on
        // each call.
        return (a == 0.0f && b == 0.0f) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    };
    Seen& s = seen_;
    // The zero count forces the first call to take a copy, so the result is at least 1 from then
    // on.
    const bool unchanged = changes_ != 0 && text == s.text && font == s.font && fontSize == s.fontSize &&
                           static_cast<int>(fontStyle) == s.fontStyle && same(lineSpacing, s.lineSpacing) &&
                           supportRichText == s.supportRichText &&
                           static_cast<int>(horizontalOverflow) == s.horizontalOverflow &&
                           static_cast<int>(verticalOverflow) == s.verticalOverflow &&
                           resizeTextForBestFit == s.resizeTextForBestFit && resizeTextMinSize == s.resizeTextMinSize &&
                           resizeTextMaxSize == s.resizeTextMaxSize;
    if (unchanged) return changes_;
    // Field by field, so the kept strings reuse their room.
    s.text = text;
    s.font = font;
    s.fontSize = fontSize;
    s.fontStyle = static_cast<int>(fontStyle);
    s.horizontalOverflow = static_cast<int>(horizontalOverflow);
    s.verticalOverflow = static_cast<int>(verticalOverflow);
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.lineSpacing = lineSpacing;
    s.supportRichText = supportRichText;
    s.resizeTextForBestFit = resizeTextForBestFit;
    return ++changes_;
}

namespace {

constexpr std::string_view kRichTags[] = {"b", "i", "color", "size", "material", "quad"};

// Takes the text between the angle brackets: "/b" and "color=red" match as b and color, but "bold"
// does not. Case matters.
bool IsRichTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    size_t end = inner.find_first_of("= ");
    std::string_view name = inner.substr(0, end);
    return std::find(std::begin(kRichTags), std::end(kRichTags), name) != std::end(kRichTags);
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// There is one more entry than there are newlines: "a\n" gives 1 and 0, and an empty string gives
// a single 0.
std::vector<size_t> LineLengths(const std::string& visible) {
    std::vector<size_t> lengths;
    size_t start = 0;
    while (true) {
        size_t nl = visible.find('\n', start);
        std::string_view line(visible.data() + start, (nl == std::string::npos ? visible.size() : nl) - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lengths.push_back(CodePoints(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lengths;
}

}  // namespace

std::string Text::VisibleText() const {
    if (!supportRichText) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // Tags are dropped one by one without pairing them. A '<' that starts no known tag is
            // kept as text, and the scan resumes right after it.
            if (close != std::string::npos && IsRichTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

float Text::characterWidth() const { return 0.5f * static_cast<float>(std::max(fontSize, 0)); }
float Text::lineHeight() const { return static_cast<float>(std::max(fontSize, 0)) * lineSpacing; }

float Text::preferredWidth() const {
    if (text.empty()) return 0.0f;
    size_t widest = 0;
    for (size_t n : LineLengths(VisibleText())) widest = std::max(widest, n);
    return static_cast<float>(widest) * characterWidth();
}

float Text::PreferredHeightForWidth(float width) const {
    if (text.empty()) return 0.0f;
    const float cw = characterWidth();
    size_t perLine = 0;  // 0: no wrapping
    // The small addition keeps a quotient just under a whole number from losing a character. At
    // least one character fits, however narrow the rect.
    if (horizontalOverflow == HorizontalWrapMode::Wrap && cw > 0.0f && width > 0.0f)
        perLine = std::max<size_t>(1, static_cast<size_t>(std::floor(width / cw + 1e-4f)));
    size_t lines = 0;
    // Rounds up by character count, not at word breaks: 25 characters at 10 per line take (25 + 9)
    // / 10 = 3 lines. An empty line still takes one.
    for (size_t n : LineLengths(VisibleText())) lines += perLine == 0 || n == 0 ? 1 : (n + perLine - 1) / perLine;
    return static_cast<float>(lines) * lineHeight();
}

float Text::preferredHeight() const {
    auto* rt = dynamic_cast<const RectTransform*>(transform());
    // Without a RectTransform the width is 0, which turns wrapping off.
    return PreferredHeightForWidth(rt ? rt->rect().width : 0.0f);
}

}  // namespace engine
