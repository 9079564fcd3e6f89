/*
 * Turns a run of UTF-8 text into positioned glyph quads. Lay decodes the text, settles the pixel
 * size, has Break split it into measured lines, then walks the lines from the top down, with y
 * pointing up, and emits a quad for each glyph that has ink. Measuring and placing both take
 * advances from the atlas at the same size, which is what keeps line widths and pen positions in
 * agreement. Quads copy their atlas coordinates, so they must be drawn before the atlas is
 * trimmed.
 */
#include "platform/render/gl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/gl/GlyphAtlas.h"

namespace engine {
namespace {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        // A bad lead byte or a sequence cut off by the end of the text costs one replacement
        // character, and decoding resumes at the very next byte.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9: C3 & 1F = 3, then (3 << 6) | 29
        // = E9, which is é.
        char32_t code = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

struct Line {
    std::u32string text;
    float width = 0;
};

class Measure {
public:
    Measure(GlyphAtlas& atlas, int px, bool bold) : atlas_(atlas), px_(px), bold_(bold) {}
    float Width(std::u32string_view s) const {
        float w = 0;
        for (char32_t c : s) w += atlas_.Get(c, px_, bold_).advance;
        return w;
    }

private:
    GlyphAtlas& atlas_;
    int px_;
    bool bold_;
};

std::vector<Line> Break(const std::u32string& text, float width, bool wrap, const Measure& m) {
    std::vector<Line> lines;
    size_t start = 0;
    // The comparison includes text.size() so that empty text gives one empty line, and "A\n" gives
    // "A" and an empty line.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string para = text.substr(start, end - start);
        std::erase(para, U'\r');
        if (!wrap) {
            lines.push_back({para, m.Width(para)});
        } else {
            Line line;
            size_t i = 0;
            bool any = false;
            // Each round takes a run of spaces and the word after it. At least one character is
            // consumed, so the loop ends.
            while (i < para.size()) {
                size_t spaceEnd = i;
                while (spaceEnd < para.size() && para[spaceEnd] == U' ') ++spaceEnd;
                size_t wordEnd = spaceEnd;
                while (wordEnd < para.size() && para[wordEnd] != U' ') ++wordEnd;
                const std::u32string spaces = para.substr(i, spaceEnd - i), word = para.substr(spaceEnd, wordEnd - spaceEnd);
                const float sw = m.Width(spaces), ww = m.Width(word);
                // With width 100, words of 60 and a space of 5, the second word would reach 125
                // and so starts a new line.
                if (any && line.width + sw + ww > width) {
                    lines.push_back(line);
                    line = {};
                    any = false;
                }
                if (!any && ww > width) {
                    // A word wider than the rect: as many letters as fit on each line.
                    for (char32_t c : word) {
                        const float cw = m.Width(std::u32string_view(&c, 1));
                        // Requiring a non-empty line puts at least one letter on each, even when a
                        // single letter is wider than the rect. Letters of 10 in a width of 25
                        // split "abcde" into "ab", "cd" and "e"; the last piece stays open for the
                        // words that follow.
                        if (!line.text.empty() && line.width + cw > width) {
                            lines.push_back(line);
                            line = {};
                        }
                        line.text.push_back(c);
                        line.width += cw;
                    }
                } else {
                    // Spaces are added only between words, so those at a wrap or at the start of a
                    // paragraph vanish.
                    if (any) {
                        line.text += spaces;
                        line.width += sw;
                    }
                    line.text += word;
                    line.width += ww;
                }
                any = !line.text.empty();
                i = wordEnd;
            }
            lines.push_back(line);
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<GlyphQuad> TextLayout::Lay(const TextRun& run, Vector2 scale, GlyphAtlas& atlas) {
    const float x0 = run.rect.xMin() * scale.x, y0 = run.rect.yMin() * scale.y;
    const float w = run.rect.width * scale.x, h = run.rect.height * scale.y;
    const std::u32string text = Decode(run.text);
    const float spacing = run.lineSpacing > 0 ? run.lineSpacing : 1.0f;

    // Clamped to the same range as the atlas, so that line heights match the glyphs it returns.
    int px = std::clamp(static_cast<int>(std::lround(run.fontSize * scale.y)), 1, 256);
    std::vector<Line> lines;
    if (run.bestFit) {
        const int hi = std::clamp(static_cast<int>(std::lround(run.maxSize * scale.y)), 1, 256);
        const int lo = std::clamp(static_cast<int>(std::lround(run.minSize * scale.y)), 1, hi);
        // Tries sizes from the largest down, laying the whole text out again for each, since
        // wrapping changes with size. Half a pixel of tolerance absorbs rounding.
        for (px = hi; px >= lo; --px) {
            lines = Break(text, w, run.wrap, Measure(atlas, px, run.bold));
            const bool tallEnough = static_cast<float>(lines.size()) * px * spacing <= h + 0.5f;
            const bool wideEnough = std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= w + 0.5f; });
            if (tallEnough && wideEnough) break;
        }
        // When nothing fits, the loop ends one below lo, so a range of 10 to 20 leaves 9, which is
        // raised to 10.
        px = std::max(px, lo);
    }
    lines = Break(text, w, run.wrap, Measure(atlas, px, run.bold));

    const float lineHeight = static_cast<float>(px) * spacing;
    if (run.truncate) {
        // The 0.01 forgives rounding: a height of 59.9 with lines of 20 still holds three.
        const size_t fit = std::max<size_t>(1, static_cast<size_t>(std::floor(h / lineHeight + 0.01f)));
        if (lines.size() > fit) lines.resize(fit);
    }
    const float total = static_cast<float>(lines.size()) * lineHeight;
    const float slack = h - total;
    // For a rect from 0 to 100 and 40 of text, the first line's top is at 100, 70 or 40 for rows
    // 0, 1 and 2. Slack is negative when the text is taller than the rect, so centred text then
    // overflows equally at both ends.
    float top = y0 + h - (run.alignRow == 1 ? slack / 2 : run.alignRow == 2 ? slack : 0.0f);
    const float ascent = atlas.Ascent(px, run.bold);

    std::vector<GlyphQuad> quads;
    for (const Line& line : lines) {
        // Extra line spacing is split above and below the glyphs. With top 100, size 20, line
        // height 30 and ascent 16 the baseline is 100 - 5 - 16 = 79.
        const float baseline = std::round(top - (lineHeight - static_cast<float>(px)) / 2 - ascent);
        float pen = run.alignColumn == 1 ? x0 + (w - line.width) / 2 : run.alignColumn == 2 ? x0 + w - line.width : x0;
        pen = std::round(pen);
        for (char32_t c : line.text) {
            const GlyphAtlas::Glyph& g = atlas.Get(c, px, run.bold);
            if (g.width > 0 && g.height > 0) {
                const float gx = pen + static_cast<float>(g.left), gy = baseline + static_cast<float>(g.top);
                quads.push_back({gx, gy - static_cast<float>(g.height), gx + static_cast<float>(g.width), gy, g.u0, g.v0, g.u1, g.v1});
            }
            pen += g.advance;
        }
        top -= lineHeight;
    }
    return quads;
}

}  // namespace engine
