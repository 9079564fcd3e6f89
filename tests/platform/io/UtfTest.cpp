/*
 * Checks the conversion between UTF-8 and UTF-16 and an ordering of UTF-8 strings by their UTF-16
 * units. Well-formed text has to survive both directions unchanged. Malformed input in either
 * encoding is not rejected but turned into U+FFFD, and the tests fix how many marks appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Utf.h"

namespace engine {
namespace {

TEST(Utf, ValidTextRoundTripsThroughUtf16) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // For U+1F600, subtracting 0x10000 leaves 0xF600, whose upper ten bits give D83D and lower ten
    // DE00. The last literal is split because "b" would otherwise be read as another hex digit of
    // \xA1.
    const std::vector<Case> cases = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},                 // 2-byte form
        {"\xE2\x82\xAC", u"\u20AC"},             // 3-byte form
        {"\xF0\x9F\x98\x80", u"\U0001F600"},     // surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},     // highest code point
        {"a\xEF\xBD\xA1" "b", u"a\uFF61b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf::Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf::Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // Bytes that begin a possible character share one mark: E2 82 could still become valid. C0
    // can't start any character, so AF is then stray and earns its own mark.
    const std::vector<Case> cases = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                           // truncated at the end
        {"a\xE2\x82" "b", u"a\uFFFDb"},                  // truncated in the middle: one mark
        {"\x80" "a", u"\uFFFDa"},                        // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                   // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},         // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF0\x9F\x98" "\xC3\xA9", u"\uFFFD\u00E9"},    // the next valid character survives
    };
    for (const auto& c : cases) {
        // The raw bytes are not valid UTF-8, so the trace shows them in printable form.
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(Utf::Utf8ToUtf16(c.utf8), c.expected);
    }
}

TEST(Utf, UnpairedSurrogatesBecomeReplacements) {
    // EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{char16_t(0xD800), u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{u'x', char16_t(0xDC00)}), "x\xEF\xBF\xBD");
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{char16_t(0xDC00), char16_t(0xD800)}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf, OrdinalUtf16OrderPutsSupplementaryCharactersBeforeHighBmp) {
    const std::string emoji = "\xF0\x9F\x98\x80";   // U+1F600, surrogates D83D DE00
    const std::string halfwidth = "\xEF\xBD\xA1";   // U+FF61
    EXPECT_GT(emoji.compare(halfwidth), 0);        // byte order puts it after
    // D83D is below FF61, although byte F0 is above EF.
    EXPECT_LT(Utf::CompareOrdinalUtf16(emoji, halfwidth), 0);
    EXPECT_GT(Utf::CompareOrdinalUtf16(halfwidth, emoji), 0);

    struct Case {
        std::string a, b;
        int sign;
    };
    const std::vector<Case> cases = {
        {"", "", 0}, {"abc", "abc", 0}, {"ab", "abc", -1}, {"abc", "ab", 1},
        {"B", "a", -1},  // ordinal, not case-insensitive
        {"x" + emoji, "x" + halfwidth + "z", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const int r = Utf::CompareOrdinalUtf16(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since its size is not part of the contract.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

}  // namespace
}  // namespace engine
