#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/FramePacket.h"

namespace engine {

class GlyphAtlas;

// One glyph's quad in target pixels (y up) and its place in the atlas.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;  // v0 at the quad's top edge
};

// Lays a text run out in its rect: '\n' breaks lines, wrapping breaks at spaces (a word
// longer than the rect breaks between letters), lines are the font size times the line
// spacing apart, aligned by the run's row and column; truncation drops the lines below the
// rect (the first line always shows); best fit takes the largest size in its range that fits.
class TextLayout {
public:
    // `scale` maps packet units to target pixels.
    static std::vector<GlyphQuad> Lay(const TextRun& run, Vector2 scale, GlyphAtlas& atlas);
};

}  // namespace engine
