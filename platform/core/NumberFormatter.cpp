/*
 * Turns a stored decimal number into text according to a format string. Apply sorts the format
 * into a standard form (one letter, then digits at most) or a custom one, and sends standard forms
 * to the renderer for their letter. Renderers that round work on a copy of the stored value, so
 * one formatter can serve many formats. Sign, digits and exponent are assembled from the rounded
 * copy, which is why rounding comes before them.
 */
#include "platform/core/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/core/CustomNumberFormat.h"

namespace engine {
namespace {

// Larger precisions are refused rather than filling memory with zeros.
constexpr int kMaxPrecision = 99;

// Default text switches to scientific form past this many digits before the point
// (or past the value's own digit count, when that is larger).
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The digits of `value` in plain notation, without sign: "1200", "0.005", "2.5".
std::string PlainDigits(const DecimalNumber& value) {
    if (value.IsZero()) return "0";
    std::string out;
    int point = value.point();
    int count = value.DigitCount();
    // The point lies before the first digit: digit 5 with point -2 gives "0." plus two zeros plus
    // "5", so 0.005.
    if (point <= 0) {
        out = "0.";
        out.append(static_cast<size_t>(-point), '0');
        for (int i = 0; i < count; ++i) out += value.DigitAt(i);
        return out;
    }
    // Running to the larger of the two covers both shapes: digits 25 with point 1 give 2.5, and
    // digits 12 with point 4 give 1200, which needs DigitAt to supply '0' past the last digit.
    for (int i = 0; i < std::max(point, count); ++i) {
        if (i == point) out += '.';
        out += value.DigitAt(i);
    }
    return out;
}

// The sign is written even when positive: exponent 7 becomes E+07 with minDigits 2 and E+007 with
// 3.
void AppendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

}  // namespace

NumberFormatter::NumberFormatter(Kind kind, DecimalNumber value, uint64_t bits)
    : kind_(kind), value_(std::move(value)), bits_(bits) {}

NumberFormatter NumberFormatter::ForInteger(DecimalNumber value, uint64_t bits) {
    return NumberFormatter(Kind::Integer, std::move(value), bits);
}

NumberFormatter NumberFormatter::ForSingle(float value) {
    // The value must stay a float up to here: widened to double, 0.1f has the shortest text
    // 0.10000000149011612. The zero bits go unread, since Hex refuses this kind.
    return NumberFormatter(Kind::Single, DecimalNumber::FromShortest(value), 0);
}

NumberFormatter NumberFormatter::ForDouble(double value) {
    return NumberFormatter(Kind::Double, DecimalNumber::FromShortest(value), 0);
}

std::optional<std::string> NumberFormatter::Apply(std::string_view format) const {
    if (format.empty()) return General(0, 'E');
    // A lone letter passes too, as all_of holds for an empty range. "F2" is standard, while "0.00"
    // goes to the custom parser.
    bool standard = IsLetter(format[0]) &&
                    std::all_of(format.begin() + 1, format.end(), IsDigit);
    if (!standard) {
        auto custom = CustomNumberFormat::Parse(format);
        if (!custom) return std::nullopt;
        return custom->Apply(value_);
    }

    // -1 means no precision was given, so "F" takes its default of 2 while "F0" really asks for
    // none.
    int precision = -1;
    if (format.size() > 1) {
        // At most two digits may follow the letter, so from_chars cannot overflow; "F007" is
        // refused.
        if (format.size() > 3) return std::nullopt;
        precision = 0;
        std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        if (precision > kMaxPrecision) return std::nullopt;
    }
    char letter = format[0];
    bool upper = letter >= 'A' && letter <= 'Z';
    switch (ToLower(letter)) {
        case 'd': return Integer(precision);
        case 'x': return Hex(precision, upper);
        case 'f': return Fixed(precision < 0 ? 2 : precision, false, 0);
        case 'n': return Fixed(precision < 0 ? 2 : precision, true, 0);
        case 'p': return Fixed(precision < 0 ? 2 : precision, true, 2) + " %";
        case 'e': return Scientific(precision < 0 ? 6 : precision, upper ? 'E' : 'e');
        case 'g': return General(precision, upper ? 'E' : 'e');
        case 'r': return General(0, 'E');
        default: return std::nullopt;
    }
}

std::string NumberFormatter::General(int precision, char exponentLetter) const {
    DecimalNumber value = value_;
    int maxDigits;
    // Both 0 and -1 mean no rounding here.
    if (precision > 0) {
        value.RoundToSignificant(precision);
        maxDigits = precision;
    } else if (kind_ == Kind::Integer) {
        maxDigits = INT_MAX;
    } else {
        maxDigits = std::max(value.DigitCount(), kind_ == Kind::Single ? kSingleDigits : kDoubleDigits);
    }
    std::string out = value.negative() ? "-" : "";
    int point = value.point();
    // 0.0001 has point -3 and stays plain; 0.00001 has point -4 and becomes 1E-05. Under G3, 1234
    // has point 4, above the limit of 3, and becomes 1.23E+03.
    if (value.IsZero() || (point <= maxDigits && point >= -3)) return out + PlainDigits(value);

    out += value.DigitAt(0);
    if (value.DigitCount() > 1) {
        out += '.';
        for (int i = 1; i < value.DigitCount(); ++i) out += value.DigitAt(i);
    }
    AppendExponent(out, exponentLetter, point - 1, 2);
    return out;
}

std::optional<std::string> NumberFormatter::Integer(int precision) const {
    if (kind_ != Kind::Integer) return std::nullopt;
    std::string digits = PlainDigits(value_);
    std::string out = value_.negative() ? "-" : "";
    // Precision counts digits without the sign, so -7 in D3 is -007.
    if (precision > static_cast<int>(digits.size()))
        out.append(static_cast<size_t>(precision) - digits.size(), '0');
    return out + digits;
}

std::optional<std::string> NumberFormatter::Hex(int precision, bool upper) const {
    if (kind_ != Kind::Integer) return std::nullopt;
    // 64 bits need at most 16 hex digits, so the conversion cannot run out of room.
    char buffer[20];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits_, 16);
    (void)ec;
    std::string digits(buffer, end);
    if (upper) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
        return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    std::string out;
    if (precision > static_cast<int>(digits.size()))
        out.append(static_cast<size_t>(precision) - digits.size(), '0');
    return out + digits;
}

std::string NumberFormatter::Fixed(int decimals, bool groups, int scale) const {
    DecimalNumber value = value_;
    // Scaling must precede rounding: 0.12345 in P2 becomes 12.345, then 12.35. Rounded first, it
    // would end as 12.00.
    value.Scale(scale);
    value.RoundToDecimals(decimals);
    std::string out = value.negative() && !value.IsZero() ? "-" : "";
    int point = value.point();
    if (point <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < point; ++i) {
            out += value.DigitAt(i);
            // Counts the whole digits still to come; 1234567 gets its commas at 6 and 3 left.
            int left = point - 1 - i;
            if (groups && left > 0 && left % 3 == 0) out += ',';
        }
    }
    if (decimals > 0) {
        out += '.';
        // For 0.005 the index starts at -2, so DigitAt must answer '0' before the first digit as
        // well.
        for (int i = 0; i < decimals; ++i) out += value.DigitAt(point + i);
    }
    return out;
}

std::string NumberFormatter::Scientific(int decimals, char exponentLetter) const {
    DecimalNumber value = value_;
    // One digit stands before the point, hence the extra one: 1234.5 in E2 keeps 123 and gives
    // 1.23E+003.
    value.RoundToSignificant(decimals + 1);
    std::string out = value.negative() && !value.IsZero() ? "-" : "";
    out += value.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += value.DigitAt(i);
    }
    AppendExponent(out, exponentLetter, value.IsZero() ? 0 : value.point() - 1, 3);
    return out;
}

}  // namespace engine
