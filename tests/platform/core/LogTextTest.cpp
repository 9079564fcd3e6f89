/*
 * Checks how outside text is made fit for a log: plain text passes unchanged, and other text is
 * quoted, escaped or cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/LogText.h"

namespace engine {
namespace {

TEST(LogText, OutsideTextIsKeptPlainOrQuotedEscapedAndCut) {
    struct Case {
        std::string text;
        size_t max;
        std::string shown;
    };
    const Case cases[] = {
        {"plain reply {\"code\":1}", 512, "plain reply {\"code\":1}"},
        {"say \"\\ \xFF\xC3(\n", 512, "\"say \\x22\\x5C \\xFF\\xC3(\\x0A\""},
        {std::string(512, 'x'), 512, std::string(512, 'x')},
        {std::string(600, 'x'), 512, "\"" + std::string(512, 'x') + "\"... (600 bytes)"},
        {"abcdef", 3, "\"abc\"... (6 bytes)"},
        {"", 512, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LogText::Outside(c.text, c.max), c.shown);
    // The default limit keeps 512 bytes; two quotes and the tail giving the full size of 4194304
    // make up the rest.
    EXPECT_EQ(LogText::Outside(std::string(4 << 20, 'y')).size(), 512 + 2 + std::string("... (4194304 bytes)").size());
}

}  // namespace
}  // namespace engine
