#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A label. Headless there are no glyphs, so its measured size follows a fixed rule that
// layout and tests can rely on:
//  - every character (code point) is half the font size wide, every line is the font size
//    times lineSpacing high; rich-text tags (<b>, <i>, <color=..>, <size=..>, <material=..>,
//    <quad ..>) take no room when supportRichText is on;
//  - preferredWidth is the widest line ('\n' breaks lines) without wrapping;
//  - preferredHeight is the number of lines times the line height, where with horizontal
//    wrapping each line takes as many lines as its width needs at the rect's current width;
//  - empty text measures 0 by 0.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool alignByGeometry = false;

    // The text as shown: without rich-text tags when they are supported.
    std::string VisibleText() const;
    // Width of one character and height of one line at the current font size.
    float characterWidth() const;
    float lineHeight() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    size_t layoutSignature() const override;
    // The preferred height were the rect `width` wide.
    float PreferredHeightForWidth(float width) const;

private:
    // The digest is asked for every frame: rather than hash the settings, it counts how often
    // they differed from the copy kept at the last ask.
    struct Seen {
        std::string text, font;
        int fontSize = 0, fontStyle = 0, horizontalOverflow = 0, verticalOverflow = 0;
        int resizeTextMinSize = 0, resizeTextMaxSize = 0;
        float lineSpacing = 0.0f;
        bool supportRichText = false, resizeTextForBestFit = false;
    };
    mutable Seen seen_;
    mutable size_t changes_ = 0;
};

}  // namespace engine
