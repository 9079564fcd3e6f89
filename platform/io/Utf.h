#pragma once

#include <string>
#include <string_view>

namespace engine {

// Conversions between the engine's UTF-8 text and 16-bit code units. Text from outside
// (files, servers) may be malformed; every invalid sequence becomes one U+FFFD per maximal
// ill-formed subsequence, so a conversion never fails and never drops the valid rest.
class Utf {
public:
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);

    // Orders two UTF-8 texts by their UTF-16 code units (negative, zero, positive), the order
    // the promotion server's signature and the picture listing expect. It differs from byte
    // order for characters above U+FFFF, whose surrogates sort below U+E000..U+FFFF.
    static int CompareOrdinalUtf16(std::string_view a, std::string_view b);
};

}  // namespace engine
