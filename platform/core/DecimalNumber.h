#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A finite number held as its decimal digits, so that every text form rounds the decimal
// value the player would read rather than the binary value behind it: 2.345f is "2.345"
// and rounds to "2.35", never to "2.34".
//
// value = 0.d1 d2 d3 ... x 10^point, with the sign kept apart. The digits carry no leading
// or trailing zeros; zero has no digits (and may still be negative, for -0.0).
class DecimalNumber {
public:
    static DecimalNumber FromSigned(int64_t value);
    static DecimalNumber FromUnsigned(uint64_t value);
    // Shortest digits that read back as the same float or double. Finite values only.
    static DecimalNumber FromShortest(float value);
    static DecimalNumber FromShortest(double value);

    bool negative() const { return negative_; }
    bool IsZero() const { return digits_.empty(); }
    // Number of digits before the decimal point (may be zero or negative).
    int point() const { return point_; }
    int DigitCount() const { return static_cast<int>(digits_.size()); }
    // The digit at `index` counted from the first significant digit; '0' outside them.
    char DigitAt(int index) const;

    // Round half away from zero, as the runtime the texts were written for does.
    void RoundToSignificant(int count);
    void RoundToDecimals(int decimals);
    // Multiplies by 10^power (percent, thousands scaling).
    void Scale(int power);

private:
    static DecimalNumber FromScientificText(const char* first, const char* last);
    void RoundToLength(int keep);

    std::string digits_;
    int point_ = 0;
    bool negative_ = false;
};

}  // namespace engine
