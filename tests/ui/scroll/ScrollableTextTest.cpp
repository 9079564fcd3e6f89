/*
 * Tests a text component that works as a scrolling log. The fixture puts the text and the log on
 * one label, and a test normally steps the world once before appending, because the line length is
 * only known after a frame. A message is cut into coloured lines, which land in messages and
 * nowMessage and are joined into the label's text, while the label's height follows the number of
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/GameUiTypes.h"
#include "ui/scroll/ScrollableText.h"

namespace game {
namespace {

// The console label of the ad test screen: 300 wide, font 20, characters half as wide as the
// font and lines 1.2 high, so 30 characters a line and 24 a line of height.
class Console : public ::testing::Test {
protected:
    Console() {
        RegisterGameUiTypes(world.engine().types());
        label = engine::RectTransform::Ensure(world.Create("Log"));
        label->set_sizeDelta({300, 100});
        text = label->gameObject()->AddComponent<engine::Text>();
        text->fontSize = 20;
        console = label->gameObject()->AddComponent<ScrollableText>();
        console->textCompoment = text;
        console->fontSizeScale = {0.5f, 1.2f};
    }
    static std::string Tagged(const std::string& line) { return "<color=#FFFFFFFF>" + line + "</color>"; }

    engine::testing::World world;
    engine::RectTransform* label = nullptr;
    engine::Text* text = nullptr;
    ScrollableText* console = nullptr;
};

TEST_F(Console, LongMessagesWrapWithIndentAndTheLabelGrows) {
    world.Step();
    EXPECT_EQ(console->widthCharLimit, 30);
    EXPECT_FLOAT_EQ(label->rect().height, 240);  // cleared: a page of 10 lines

    const std::string a(30, 'a'), b(30, 'b'), c(10, 'c');
    console->Append(a + b + c);
    // The indent of four spaces is added after the cut and does not count towards the 30
    // characters, so the second line holds 34.
    EXPECT_EQ(console->nowMessage, (std::vector<std::string>{Tagged(a), Tagged("    " + b), Tagged("    " + c)}));
    EXPECT_EQ(text->text, "\n" + Tagged(a) + "\n" + Tagged("    " + b) + "\n" + Tagged("    " + c));
    EXPECT_FLOAT_EQ(label->rect().height, 240);  // 3 lines: still one page

    for (int i = 0; i < 9; ++i) console->Append("line " + std::to_string(i));
    EXPECT_EQ(console->messages.size(), 12u);
    // 3 wrapped lines and 9 short ones make 12, and 12 * 24 = 288 exceeds the 240 of a page.
    EXPECT_FLOAT_EQ(label->rect().height, 288);
}

TEST_F(Console, PiecesLoseTrailingBlanksAndEmptyOnesGiveNoLine) {
    world.Step();
    // Splits into "a\r", three spaces and "b  ". Trimming takes the \r as well as the blanks,
    // which leaves the middle piece empty.
    console->Append("a\r\n   \nb  ");
    EXPECT_EQ(console->nowMessage, (std::vector<std::string>{Tagged("a"), Tagged("b")}));
    const std::string before = text->text;
    console->Append("");
    EXPECT_EQ(text->text, before + "\n");  // only a line break
    EXPECT_EQ(console->messages.size(), 2u);
}

TEST_F(Console, ColoursBecomeRgbaHex) {
    // Channels are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and so 7F. The 1e-4
    // keeps 10 / 255 just above 10 after scaling, so float error cannot turn 0A into 09.
    struct Case {
        engine::Color color;
        const char* hex;
    } cases[] = {
        {{1, 0, 0.5f, 1}, "#FF007FFF"},
        {{2, -1, 10.0f / 255.0f + 1e-4f, 0}, "#FF000A00"},  // channels clamped
    };
    world.Step();
    for (const Case& c : cases) {
        console->Append("x", c.color);
        EXPECT_EQ(console->nowMessage, std::vector<std::string>{std::string("<color=") + c.hex + ">x</color>"});
    }
}

TEST_F(Console, AMessageBeforeTheFirstFrameIsCutOnceTheWidthIsKnown) {
    console->Append(std::string(45, 'z'));  // before any frame: no line length yet
    EXPECT_TRUE(console->messages.empty());
    world.Step(2);
    EXPECT_EQ(console->messages,
              (std::vector<std::string>{Tagged(std::string(30, 'z')), Tagged("    " + std::string(15, 'z'))}));
}

TEST_F(Console, ClearEmptiesTheLogAndScrollsToTheTop) {
    auto* bar = world.Create("Bar")->AddComponent<engine::Scrollbar>();
    bar->set_value(0.2f);
    console->scrollbar = bar;
    world.Step();
    for (int i = 0; i < 14; ++i) console->Append("entry");
    // The 14 entries need 14 * 24 = 336, so clearing has to shrink the label. The bar goes to 0
    // first, so the 1.0 expected below can only come from ClearMessage.
    bar->set_value(0.0f);
    console->ClearMessage();
    EXPECT_TRUE(console->messages.empty());
    EXPECT_EQ(text->text, "");
    EXPECT_FLOAT_EQ(label->rect().height, 240);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

}  // namespace
}  // namespace game
