/*
 * Checks that the clipboard returns the last text set, with non-ASCII UTF-8 bytes unchanged.
 */
#include <gtest/gtest.h>

#include "platform/io/Clipboard.h"

namespace engine {
namespace {

TEST(Clipboard, KeepsTheLastTextForTheProcess) {
    Clipboard::SetText("first");
    Clipboard::SetText("caf\xC3\xA9");
    EXPECT_EQ(Clipboard::GetText(), "caf\xC3\xA9");
}

}  // namespace
}  // namespace engine
