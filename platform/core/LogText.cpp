/*
 * Turns text from outside into a bounded, printable piece of a log line.
 */
#include "platform/core/LogText.h"

#include <algorithm>

namespace engine {

std::string LogText::Outside(std::string_view outside, size_t maxBytes) {
    const auto printable = [](char ch) { return ch >= 0x20 && ch < 0x7F; };
    if (outside.size() <= maxBytes && std::all_of(outside.begin(), outside.end(), printable))
        return std::string(outside);
    // Quoted, the quote and the backslash are escaped too, so the escapes read one way.
    const auto plain = [&](char ch) { return printable(ch) && ch != '"' && ch != '\\'; };
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The cut counts source bytes before escaping, so the result can be longer than maxBytes: an
    // escaped byte takes four characters.
    const std::string_view shown = outside.substr(0, maxBytes);
    std::string out;
    out.reserve(shown.size() + 32);
    out += '"';
    for (char ch : shown) {
        // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15 and not negative ones;
        // 0xE9 becomes \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (plain(ch)) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out += '"';
    if (shown.size() < outside.size()) out += "... (" + std::to_string(outside.size()) + " bytes)";
    return out;
}

}  // namespace engine
