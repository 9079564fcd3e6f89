/*
 * Turns log messages into coloured lines and adds them to the label's text. Append hands a message
 * to SplitMessage, which leaves its lines in nowMessage; these are wrapped in colour, copied to
 * messages and joined onto the label. Cutting needs widthCharLimit, which CaculateLimitValues
 * works out on each Update, so messages that come earlier sit in pending_ and go through Append
 * again once a limit exists.
 */
#include "ui/scroll/ScrollableText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Truncates after clamping, so 0.5 gives 127 and anything from 1.0 up gives 255.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Byte offset after `count` characters of `text` from `from`, counting UTF-8 sequences as one,
// so a cut never splits a character.
size_t AdvanceChars(const std::string& text, size_t from, int count) {
    // With "aéb" (bytes 61 C3 A9 62), two characters from 0 end at offset 3, past both bytes of
    // the é. A count of 0 returns `from` unchanged.
    size_t i = from;
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

void ScrollableText::Start() {
    // Messages written before the first frame wait for the label's width; the first clear
    // must not lose them.
    std::vector<Pending> waiting;
    waiting.swap(pending_);
    ClearMessage();
    pending_ = std::move(waiting);
}

float ScrollableText::FontSize() const {
    return textCompoment ? static_cast<float>(textCompoment->fontSize) : 0.0f;
}

void ScrollableText::CaculateLimitValues() {
    if (!textCompoment) return;
    rectSize = engine::RectTransform::Ensure(textCompoment->gameObject())->rect().size();
    const float charWidth = fontSizeScale.x * FontSize();
    const float lineHeight = fontSizeScale.y * FontSize();
    // Rounds down, so a character that fits only in part is not counted: width 350 at font size 20
    // and scale 1 gives 17.
    widthCharLimit = charWidth > 0.0f ? static_cast<int>(rectSize.x / charWidth) : 0;
    heightLineCountLimit = lineHeight > 0.0f ? static_cast<int>(rectSize.y / lineHeight) : 0;
    if (widthCharLimit < 1 || pending_.empty()) return;
    std::vector<Pending> waiting;
    // Emptying the queue first keeps the next Update from appending the same messages again. It is
    // flushed in the call that sets the limit, so later messages stay behind the waiting ones.
    waiting.swap(pending_);
    for (const Pending& p : waiting) Append(p.message, p.color);
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * FontSize() * static_cast<float>(count);
}

void ScrollableText::SetLabelHeight(int lines) {
    if (!textCompoment) return;
    // Only the height changes here, so the line length taken from the label's width is not
    // disturbed.
    engine::RectTransform::Ensure(textCompoment->gameObject())
        ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, GetTargetHeight(lines));
}

void ScrollableText::ClearMessage() {
    if (scrollbar) scrollbar->set_value(1.0f);
    messages.clear();
    nowMessage.clear();
    pending_.clear();
    if (textCompoment) textCompoment->text = "";
    SetLabelHeight(pageCount);
}

void ScrollableText::SplitMessage(const std::string& message) {
    nowMessage.clear();
    size_t start = 0;
    // The `<=` lets an empty last piece through; start then becomes size + 1 and the loop ends.
    while (start <= message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        // Trailing blanks go before cutting, including the '\r' of a Windows line end. A piece
        // left empty adds no line.
        std::string piece = message.substr(start, end - start);
        while (!piece.empty() && IsBlank(piece.back())) piece.pop_back();
        size_t at = 0;
        bool first = true;
        while (at < piece.size()) {
            // Needs a limit of at least 1, or `at` would never advance. With a limit of 10, 23
            // characters become lines of 10, 10 and 3, the last two indented.
            const size_t next = AdvanceChars(piece, at, widthCharLimit);
            nowMessage.push_back(GetStringLine(piece.substr(at, next - at), !first));
            first = false;
            at = next;
        }
        start = end + 1;
    }
}

void ScrollableText::Append(const std::string& messageStr, engine::Color targetColor) {
    if (widthCharLimit < 1 && !messageStr.empty()) {
        // No line length yet (the label is not measured before its first frame): cutting now
        // would either loop or make one line of everything.
        pending_.push_back({messageStr, targetColor});
        return;
    }
    const Rgba color{ToByte(targetColor.r), ToByte(targetColor.g), ToByte(targetColor.b), ToByte(targetColor.a)};
    SplitMessage(messageStr);
    if (!nowMessage.empty()) {
        const std::string colorText = GetColorHexString(color);
        // Colouring after the cut keeps the tags out of the character count and never splits one.
        for (std::string& line : nowMessage) line = engine::Format(colorFormat, colorText, line);
    }
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // messages holds cut lines, not whole messages, so its size is the line count the height
    // needs.
    SetLabelHeight(std::max(pageCount, static_cast<int>(messages.size())));
    if (textCompoment) textCompoment->text += GetAddShowMessage();
}

std::string ScrollableText::GetAddShowMessage() const {
    std::string shown = "\n";
    for (size_t i = 0; i < nowMessage.size(); ++i) {
        if (i > 0) shown += '\n';
        shown += nowMessage[i];
    }
    return shown;
}

std::string ScrollableText::GetColorHexString(Rgba targetColor) {
    return "#" + TenToHex(targetColor.r) + TenToHex(targetColor.g) + TenToHex(targetColor.b) +
           TenToHex(targetColor.a);
}

std::string ScrollableText::TenToHex(std::uint8_t target) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Both indices stay below 16 for a byte: 171 gives 10 and 11, so "AB".
    return {digits[target / 16], digits[target % 16]};
}

std::string ScrollableText::GetStringLine(const std::string& current, bool addTab) {
    return addTab ? "    " + current : current;
}

}  // namespace game
