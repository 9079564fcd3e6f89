/*
 * Turns a custom numeric format into counts of digit placeholders, then writes numbers through it.
 * Parse scans the text once, refuses the parts it cannot honour and keeps the totals next to a
 * copy of the text. Apply scales and rounds the value, then walks the same text again, putting
 * digits at the placeholders and copying literals. It looks for closing quotes and escaped
 * characters without checking, because Parse has already refused formats where they are missing.
 */
#include "platform/core/CustomNumberFormat.h"

#include <algorithm>

namespace engine {
namespace {

bool IsQuote(char c) { return c == '\'' || c == '"'; }

// "E0", "e+0", "E-00": the exponent part of a custom format, which is not supported.
bool StartsExponent(std::string_view format, size_t i) {
    // A '0' must follow the optional sign, so the 'e' in a literal such as "0 each" stays plain
    // text.
    if (format[i] != 'E' && format[i] != 'e') return false;
    size_t next = i + 1;
    if (next < format.size() && (format[next] == '+' || format[next] == '-')) ++next;
    return next < format.size() && format[next] == '0';
}

}  // namespace

std::optional<CustomNumberFormat> CustomNumberFormat::Parse(std::string_view format) {
    CustomNumberFormat parsed(format);
    int placeholders = 0;
    // Positions here are counted in placeholders, not characters, and -1 means not seen yet.
    int pointAt = -1;
    int firstZero = -1;
    int lastZero = -1;
    int commaAt = -1;
    int commaRun = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '#' || c == '0') {
            if (c == '0') {
                if (firstZero < 0) firstZero = placeholders;
                lastZero = placeholders;
            }
            ++placeholders;
        } else if (c == '.') {
            if (pointAt < 0) pointAt = placeholders;
        } else if (c == ',') {
            // Only commas after a digit and before the point count; a run of them right
            // at the point scales, anywhere else they ask for groups.
            if (placeholders > 0 && pointAt < 0) {
                if (commaAt >= 0) {
                    if (commaAt == placeholders) {
                        ++commaRun;
                        continue;
                    }
                    // A digit came between the previous comma and this one, so the earlier run was
                    // not at the point and asks for groups.
                    parsed.groups_ = true;
                }
                commaAt = placeholders;
                commaRun = 1;
            }
        } else if (IsQuote(c)) {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            i = close;
        } else if (c == '\\') {
            if (++i == format.size()) return std::nullopt;
        } else if (c == ';' || c == '%' || StartsExponent(format, i) ||
                   format.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
            return std::nullopt;
        }
    }
    if (placeholders == 0) return std::nullopt;
    // Without a point, the point is taken to follow the last placeholder, so the trailing comma in
    // "0," scales.
    if (pointAt < 0) pointAt = placeholders;
    // In "0,,.0" both commas and the point sit at placeholder 1, so the scale is -6 and 1234567
    // shows as 1.2. In "#,0" the comma is at 1 and the point at 2, which asks for groups.
    if (commaAt >= 0) {
        if (commaAt == pointAt)
            parsed.scale_ = -3 * commaRun;
        else
            parsed.groups_ = true;
    }
    parsed.integerPlaces_ = pointAt;
    parsed.decimalPlaces_ = placeholders - pointAt;
    // For "#00.0#" the first zero is placeholder 1 and the point is at 3, giving two forced
    // integer digits; the last zero is placeholder 3, giving one forced decimal.
    parsed.minIntegerDigits_ = firstZero >= 0 && firstZero < pointAt ? pointAt - firstZero : 0;
    parsed.minDecimals_ = lastZero >= pointAt ? lastZero - pointAt + 1 : 0;
    return parsed;
}

std::string CustomNumberFormat::Apply(DecimalNumber value) const {
    value.Scale(scale_);
    value.RoundToDecimals(decimalPlaces_);
    const int point = value.point();
    // Zero has no integer digits of its own, so "#" writes nothing for it and "0" writes one
    // through the minimum.
    const int integerDigits = value.IsZero() ? 0 : std::max(point, 0);
    const int integerOut = std::max(integerDigits, minIntegerDigits_);
    const int significantDecimals =
        value.IsZero() ? 0 : std::clamp(value.DigitCount() - point, 0, decimalPlaces_);
    const int decimalsOut = std::max(minDecimals_, significantDecimals);

    // The sign is decided after rounding, so -0.001 under "0.00" gives "0.00" without a minus.
    std::string out = value.negative() && !value.IsZero() ? "-" : "";
    int emitted = 0;
    auto emitIntegerDigit = [&] {
        int lead = integerOut - integerDigits;
        out += emitted < lead ? '0' : value.DigitAt(emitted - lead);
        ++emitted;
        int left = integerOut - emitted;
        if (groups_ && left > 0 && left % 3 == 0) out += ',';
    };
    // Digits beyond the placeholders all go where the first placeholder (or the point) is.
    bool flushed = false;
    // With 12345 under "#-##", the two digits that have no placeholder come out before the first
    // one, giving "123-45".
    auto flushExtraDigits = [&] {
        if (flushed) return;
        flushed = true;
        while (integerOut - emitted > integerPlaces_) emitIntegerDigit();
    };

    int integerPlacesLeft = integerPlaces_;
    int decimalIndex = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < format_.size(); ++i) {
        char c = format_[i];
        if (c == '#' || c == '0') {
            if (!afterPoint) {
                flushExtraDigits();
                // A number shorter than the pattern leaves the leftmost placeholders empty: 5
                // under "###" skips two and fills the third.
                if (integerPlacesLeft <= integerOut - emitted) emitIntegerDigit();
                --integerPlacesLeft;
            } else {
                if (decimalIndex < decimalsOut) out += value.DigitAt(point + decimalIndex);
                ++decimalIndex;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                flushExtraDigits();
                afterPoint = true;
                if (decimalsOut > 0) out += '.';
            }
        } else if (c == ',') {
            continue;
        } else if (IsQuote(c)) {
            size_t close = format_.find(c, i + 1);
            out.append(format_, i + 1, close - i - 1);
            i = close;
        } else if (c == '\\') {
            out += format_[++i];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
