#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DecimalNumber.h"

namespace engine {

// A custom numeric format such as "0.00", "#.##", "00" or "#,0", with literal text around
// the digits ('quoted', "quoted" or \escaped, or any other character). Commas between
// digit placeholders turn on groups of three; commas right before the decimal point
// divide by 1000 each. Sections (';'), percent and exponent forms are not supported.
class CustomNumberFormat {
public:
    // Nothing when the format holds no digit placeholder or an unsupported part.
    static std::optional<CustomNumberFormat> Parse(std::string_view format);

    std::string Apply(DecimalNumber value) const;

private:
    explicit CustomNumberFormat(std::string_view format) : format_(format) {}

    std::string format_;
    int integerPlaces_ = 0;    // digit placeholders before the decimal point
    int decimalPlaces_ = 0;    // digit placeholders after it
    int minIntegerDigits_ = 0; // from the first '0' before the point to the point
    int minDecimals_ = 0;      // up to the last '0' after the point
    bool groups_ = false;
    int scale_ = 0;            // power of ten applied before rounding
};

}  // namespace engine
