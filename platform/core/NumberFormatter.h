#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DecimalNumber.h"

namespace engine {

// Renders one finite number in a numeric format string of the runtime the game's texts
// were written for, always in the invariant culture ('.' decimal point, ',' groups):
// standard forms (a letter and an optional precision: D X F N P E G R) and the common
// custom forms built from '0', '#', '.', ',' and literal text.
//
// Formats round half away from zero on the shortest decimal text of the value. A minus
// sign is written only when the rounded digits are not all zero ("-0.001" in F2 is
// "0.00"); the default text keeps it for negative zero ("-0").
class NumberFormatter {
public:
    // `bits` is the integer's two's-complement pattern in its own width, for hex.
    static NumberFormatter ForInteger(DecimalNumber value, uint64_t bits);
    static NumberFormatter ForSingle(float value);
    static NumberFormatter ForDouble(double value);

    // Nothing when the format is unknown or does not apply (D or X on a float).
    std::optional<std::string> Apply(std::string_view format) const;

private:
    enum class Kind { Integer, Single, Double };
    NumberFormatter(Kind kind, DecimalNumber value, uint64_t bits);

    std::string General(int precision, char exponentLetter) const;
    std::optional<std::string> Integer(int precision) const;
    std::optional<std::string> Hex(int precision, bool upper) const;
    std::string Fixed(int decimals, bool groups, int scale) const;
    std::string Scientific(int decimals, char exponentLetter) const;

    Kind kind_;
    DecimalNumber value_;
    uint64_t bits_;
};

}  // namespace engine
