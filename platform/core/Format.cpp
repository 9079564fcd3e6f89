/*
 * Fills placeholders such as {0,-8:0.00} in a pattern with formatted arguments. Format copies
 * literal text and hands each opening brace to ParseItem, which reads the index, alignment and
 * format; FormatArg::TryFormat then picks a formatter by the argument's kind. Failures come in two
 * sorts: a malformed pattern is logged and returned unformatted, while a format that does not suit
 * its argument falls back to the argument's plain text and is logged once at the end. FormatNumber
 * uses the same fallback for a single value.
 */
#include "platform/core/Format.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/DecimalNumber.h"
#include "platform/core/NumberFormatter.h"

namespace engine {
namespace {

// Index and alignment limits keep a typo such as "{0,99999999}" from allocating wildly. The
// game's texts pad to a few dozen characters; a pattern from outside (a server text, say)
// must not turn a few kilobytes into gigabytes.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxAlignment = 1'000;

// NaN and infinities have no decimal digits, so their text is made here, before a DecimalNumber is
// needed. Nothing is returned for a finite value.
template <typename T>
std::optional<std::string> NonFiniteText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

uint64_t WidthMask(unsigned char width) {
    // Shifting a 64-bit value by 64 bits is undefined, so a width of 8 bytes has its own case. A
    // width of 2 gives 0xFFFF.
    return width >= 8 ? ~uint64_t{0} : (uint64_t{1} << (width * 8)) - 1;
}

// Alignment counts characters, not bytes, so texts with accents line up too.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted, so an accented
    // letter stored in two bytes counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// A negative alignment pads on the right, a positive one on the left, and 0 does not pad. The
// format is a view into the pattern, so an Item must not outlive the pattern's text.
struct Item {
    int index = 0;
    int alignment = 0;
    std::string_view format;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at `pos` into `value`, refusing values past `limit`.
bool ReadNumber(std::string_view text, size_t& pos, int limit, int& value) {
    if (pos >= text.size() || !IsDigit(text[pos])) return false;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        // Checking after each digit keeps the value from overflowing: with a limit of 1,000,000 it
        // never passes 10,000,009. On refusal, pos stays on the digit that went too far, which
        // lets ParseItem tell a number that is too large from a missing one.
        if (value > limit) return false;
        ++pos;
    }
    return true;
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// Parses the item whose '{' is at `pos`; on success `pos` is just past its '}'.
std::optional<Item> ParseItem(std::string_view pattern, size_t& pos, std::string& error) {
    Item item;
    // Works on a copy, so the caller's position moves only on success.
    size_t p = pos + 1;
    if (!ReadNumber(pattern, p, kMaxIndex, item.index)) {
        error = p < pattern.size() && IsDigit(pattern[p]) ? "index too large" : "index is not a number";
        return std::nullopt;
    }
    SkipSpaces(pattern, p);
    if (p < pattern.size() && pattern[p] == ',') {
        ++p;
        SkipSpaces(pattern, p);
        bool left = p < pattern.size() && pattern[p] == '-';
        if (left) ++p;
        if (!ReadNumber(pattern, p, kMaxAlignment, item.alignment)) {
            error = p < pattern.size() && IsDigit(pattern[p])
                        ? "alignment wider than " + std::to_string(kMaxAlignment)
                        : std::string("bad alignment");
            return std::nullopt;
        }
        if (left) item.alignment = -item.alignment;
        SkipSpaces(pattern, p);
    }
    if (p < pattern.size() && pattern[p] == ':') {
        // The format ends at the first brace of either kind. A '{' inside it therefore fails the
        // check for '}' below, and braces cannot be escaped within a format.
        size_t start = ++p;
        while (p < pattern.size() && pattern[p] != '}' && pattern[p] != '{') ++p;
        item.format = pattern.substr(start, p - start);
    }
    if (p >= pattern.size()) {
        error = "unclosed '{'";
        return std::nullopt;
    }
    if (pattern[p] != '}') {
        error = "unexpected character in a placeholder";
        return std::nullopt;
    }
    pos = p + 1;
    return item;
}

// A pattern or format in a log line is cut to its first bytes: a pattern from outside can be
// any size, and the line only has to say which one it was.
constexpr size_t kLoggedBytes = 256;

std::string Excerpt(std::string_view text) {
    if (text.size() <= kLoggedBytes) return std::string(text);
    // text[cut] is the first byte left out. If a two-byte character starts at byte 255, the cut
    // moves back to 255 and drops the character whole.
    size_t cut = kLoggedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    return std::string(text.substr(0, cut)) + "...";
}

// The caller gets the full pattern back and loses any output built so far; just the log line is
// shortened.
std::string FailPattern(std::string_view pattern, std::string_view reason) {
    Debug::LogError("Format: " + std::string(reason) + " in pattern \"" + Excerpt(pattern) + "\"");
    return std::string(pattern);
}

}  // namespace

// An empty format asks for the default form of the value.
std::string FormatArg::ToText() const {
    return TryFormat({}).value_or(std::string());
}

std::optional<std::string> FormatArg::TryFormat(std::string_view format) const {
    switch (kind_) {
        // Booleans and text ignore the format, so they never count as a misfit.
        case Kind::Bool: return bool_ ? "True" : "False";
        case Kind::Text: return text_;
        // The second argument is the bit pattern cut to the value's own width: a one-byte -1 gives
        // 0xFF, not 64 set bits.
        case Kind::Signed:
            return NumberFormatter::ForInteger(DecimalNumber::FromSigned(signed_),
                                               static_cast<uint64_t>(signed_) & WidthMask(width_))
                .Apply(format);
        case Kind::Unsigned:
            return NumberFormatter::ForInteger(DecimalNumber::FromUnsigned(unsigned_), unsigned_).Apply(format);
        case Kind::Single:
            if (auto special = NonFiniteText(single_)) return special;
            return NumberFormatter::ForSingle(single_).Apply(format);
        case Kind::Double:
            if (auto special = NonFiniteText(double_)) return special;
            return NumberFormatter::ForDouble(double_).Apply(format);
    }
    return std::nullopt;
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    // A pattern whose formats do not apply says so once, however many placeholders it has.
    std::string misfit;
    size_t misfits = 0;
    size_t pos = 0;
    while (pos < pattern.size()) {
        char c = pattern[pos];
        // A doubled brace stands for one literal brace; a single '}' outside a placeholder fails
        // the whole pattern.
        if (c == '}') {
            if (pos + 1 < pattern.size() && pattern[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return FailPattern(pattern, "unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        // This has to come before ParseItem, which would report the second brace as a bad index.
        if (pos + 1 < pattern.size() && pattern[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        std::string error;
        auto item = ParseItem(pattern, pos, error);
        if (!item) return FailPattern(pattern, error);
        if (static_cast<size_t>(item->index) >= args.size())
            return FailPattern(pattern, "index " + std::to_string(item->index) + " out of range for " +
                                            std::to_string(args.size()) + " argument(s)");

        // std::initializer_list has no index operator, so the argument is reached through its
        // begin pointer; the range check above makes the index valid.
        const FormatArg& arg = args.begin()[item->index];
        std::optional<std::string> text = arg.TryFormat(item->format);
        if (!text) {
            text = arg.ToText();
            // Only the first misfit is described; later ones just raise the count.
            if (misfits++ == 0) misfit = "format \"" + Excerpt(item->format) + "\" does not apply to " + Excerpt(*text);
        }
        // Text "abc" with alignment 5 gets two spaces in front, and with -5 two behind. Text
        // longer than the width is not cut.
        size_t width = static_cast<size_t>(item->alignment < 0 ? -item->alignment : item->alignment);
        size_t length = CharacterCount(*text);
        if (length < width && item->alignment > 0) out.append(width - length, ' ');
        out += *text;
        if (length < width && item->alignment < 0) out.append(width - length, ' ');
    }
    // The first misfit is already described, so three of them read as "and 2 more".
    if (misfits > 1) misfit += " (and " + std::to_string(misfits - 1) + " more placeholder(s))";
    if (misfits > 0) Debug::LogError("Format: " + misfit + " in pattern \"" + Excerpt(pattern) + "\"");
    return out;
}

std::string ToText(const FormatArg& value) { return value.ToText(); }

std::string FormatNumber(const FormatArg& value, std::string_view format) {
    // A format that applies returns here without logging. Otherwise each call logs its own error,
    // as there is no pattern to gather them under.
    if (auto text = value.TryFormat(format)) return *text;
    std::string fallback = value.ToText();
    Debug::LogError("FormatNumber: format \"" + Excerpt(format) + "\" does not apply to " + fallback);
    return fallback;
}

}  // namespace engine
