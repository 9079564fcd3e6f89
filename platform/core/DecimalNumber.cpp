/*
 * Builds decimal digit strings from integers and floating-point values, and scales or rounds them
 * without going back to binary. The factories take their digits from std::to_chars and strip the
 * zeros, and both public rounding methods end in RoundToLength. Each operation leaves the stored
 * form intact: no zeros at either end, and a point of 0 when no digits remain.
 */
#include "platform/core/DecimalNumber.h"

#include <charconv>

namespace engine {

DecimalNumber DecimalNumber::FromSigned(int64_t value) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    DecimalNumber n = FromUnsigned(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    n.negative_ = value < 0;
    return n;
}

DecimalNumber DecimalNumber::FromUnsigned(uint64_t value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    DecimalNumber n;
    n.digits_.assign(buffer, end);
    // The point is set before the zeros are stripped, so 1200 becomes digits "12" with point 4.
    n.point_ = n.DigitCount();
    while (!n.digits_.empty() && n.digits_.back() == '0') n.digits_.pop_back();
    if (n.digits_.empty()) n.point_ = 0;
    return n;
}

DecimalNumber DecimalNumber::FromShortest(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;
    return FromScientificText(buffer, end);
}

DecimalNumber DecimalNumber::FromShortest(double value) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;
    return FromScientificText(buffer, end);
}

// Reads the "-d.ddde+xx" text that std::to_chars writes in scientific form.
DecimalNumber DecimalNumber::FromScientificText(const char* first, const char* last) {
    DecimalNumber n;
    const char* p = first;
    if (p != last && *p == '-') {
        n.negative_ = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') n.digits_ += *p;
    int exponent = 0;
    if (p != last) {
        ++p;
        // std::from_chars does not accept a leading '+', so it is skipped here.
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    size_t lead = n.digits_.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits_.clear();
        return n;
    }
    n.digits_.erase(0, lead);
    // Scientific text has one digit before its point and the stored form has none, hence the + 1:
    // 2.5e+01 gives digits "25" and point 2.
    n.point_ = exponent + 1 - static_cast<int>(lead);
    while (n.digits_.back() == '0') n.digits_.pop_back();
    return n;
}

char DecimalNumber::DigitAt(int index) const {
    return index >= 0 && index < DigitCount() ? digits_[static_cast<size_t>(index)] : '0';
}

void DecimalNumber::RoundToSignificant(int count) { RoundToLength(count); }

void DecimalNumber::RoundToDecimals(int decimals) { RoundToLength(point_ + decimals); }

void DecimalNumber::Scale(int power) {
    if (!IsZero()) point_ += power;
}

void DecimalNumber::RoundToLength(int keep) {
    if (keep >= DigitCount()) return;
    // Even the first digit lies beyond the place after the last kept one, so the value is under
    // half a unit: 0.001 to one decimal gives zero.
    if (keep < 0) {
        digits_.clear();
        point_ = 0;
        return;
    }
    bool up = digits_[static_cast<size_t>(keep)] >= '5';
    digits_.resize(static_cast<size_t>(keep));
    if (up) {
        while (!digits_.empty() && digits_.back() == '9') digits_.pop_back();
        if (digits_.empty()) {
            // All the kept digits were nines, so the carry makes a new leading digit: 9.99 to one
            // decimal keeps "99", which becomes "1" with point 2, that is 10.
            digits_ = "1";
            ++point_;
        } else {
            ++digits_.back();
        }
    }
    while (!digits_.empty() && digits_.back() == '0') digits_.pop_back();
    if (digits_.empty()) point_ = 0;
}

}  // namespace engine
