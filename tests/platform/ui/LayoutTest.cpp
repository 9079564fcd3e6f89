/*
 * Checks where layout groups place children, how fitters and text arrive at their sizes, and when
 * layout runs at all. Tests build a small tree of rects, let layout run by a world step or a
 * forced rebuild, and compare the resulting rects; text measurement is queried directly. World
 * rects start at the bottom left with y pointing up, so expected positions are counted down from a
 * parent's top edge. The last test counts passes to show that a settled screen stays idle until
 * something changes.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using uitest::UiScene;

// Gives a rect a LayoutElement with the wanted preferred sizes and returns it, so that callers can
// chain further settings. A value of -1 means no opinion on that axis. Every call adds another
// component, so use it once per rect.
LayoutElement* Sized(RectTransform* rt, float preferredWidth, float preferredHeight) {
    auto* le = rt->gameObject()->AddComponent<LayoutElement>();
    le->set_preferredWidth(preferredWidth);
    le->set_preferredHeight(preferredHeight);
    return le;
}

TEST(Layout, VerticalGroupPlacesChildrenAfterPaddingAndSpacingSkippingInactiveAndIgnored) {
    struct Case {
        TextAnchor alignment;
        float firstTopGap;  // from the panel's top edge to the first child's top
    } cases[] = {
        {TextAnchor::UpperLeft, 5},
        {TextAnchor::MiddleLeft, 5 + 67},   // (300 - 166) / 2 of free room above
        {TextAnchor::LowerLeft, 5 + 134},
    };
    for (const Case& c : cases) {
        UiScene ui;
        RectTransform* panel = ui.Rect("panel", 100, 100, 200, 300);
        auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom. Children are therefore 200 - 10 - 20 = 170 wide
        // and start at x = 100 + 10, and the first one begins 5 below the top.
        group->padding = {10, 20, 5, 15};
        group->spacing = 8;
        group->childAlignment = c.alignment;
        // Without this the children would take up the free height and the alignment would have
        // nothing left to shift.
        group->childForceExpandHeight = false;
        RectTransform* a = ui.Rect("a", 0, 0, 1, 1, panel);
        Sized(a, -1, 40);
        ui.Rect("hidden", 0, 0, 1, 1, panel)->gameObject()->SetActive(false);
        RectTransform* loose = ui.Rect("loose", 3, 4, 5, 6, panel);
        // The large height of 500 would show up at once in the positions and in the preferred
        // height if the flag were not respected.
        Sized(loose, -1, 500)->set_ignoreLayout(true);
        RectTransform* b = ui.Rect("b", 0, 0, 1, 1, panel);
        Sized(b, -1, 60);
        RectTransform* d = ui.Rect("d", 0, 0, 1, 1, panel);
        Sized(d, -1, 30);

        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

        // The panel covers y from 100 to 400. For UpperLeft top is 395, so a starts at 395 - 40 =
        // 355, b at 287 and d at 249. The gaps of 8 appear just between a, b and d, so the two
        // skipped children cost no spacing either.
        const float top = 400 - c.firstTopGap;
        EXPECT_EQ(a->WorldRect(), Rect(110, top - 40, 170, 40)) << static_cast<int>(c.alignment);
        EXPECT_EQ(b->WorldRect(), Rect(110, top - 40 - 8 - 60, 170, 60));
        EXPECT_EQ(d->WorldRect(), Rect(110, top - 40 - 8 - 60 - 8 - 30, 170, 30));
        // An ignored child keeps its own place and size: the panel's corner (100, 100) plus (3,
        // 4).
        EXPECT_EQ(loose->WorldRect(), Rect(103, 104, 5, 6));
        // Padding 5 + 15, children 40 + 60 + 30 and two gaps of 8 make 166. No child has a
        // preferred width, so the width is the side padding alone, 10 + 20.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panel), 166);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(panel), 30);
    }
}

TEST(Layout, HorizontalGroupSharesFreeRoomByFlexibleWeight) {
    UiScene ui;
    RectTransform* row = ui.Rect("row", 0, 0, 400, 50);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* one = ui.Rect("one", 0, 0, 1, 1, row);
    RectTransform* three = ui.Rect("three", 0, 0, 1, 1, row);
    // Both first get their preferred 40, which leaves 400 - 80 = 320. That is split 1 to 3 into 80
    // and 240, so the second child starts at 40 + 80 = 120.
    Sized(one, 40, -1)->set_flexibleWidth(1);
    Sized(three, 40, -1)->set_flexibleWidth(3);
    ui.world.Step();
    EXPECT_FLOAT_EQ(one->rect().width, 40 + 80);
    EXPECT_FLOAT_EQ(three->rect().width, 40 + 240);
    EXPECT_FLOAT_EQ(three->WorldRect().x, 120);
    EXPECT_FLOAT_EQ(one->rect().height, 50);  // force-expanded across the row
}

TEST(Layout, GridOfSevenCellsInThreeColumnsHasThreeRows) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        float width;
    } cases[] = {
        {GridLayoutGroup::Constraint::FixedColumnCount, 1000},
        {GridLayoutGroup::Constraint::Flexible, 330},  // (330 + 10) / 110 fits 3 columns
    };
    for (const Case& c : cases) {
        UiScene ui;
        RectTransform* content = ui.Rect("content", 0, 0, c.width, 500);
        auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->constraint = c.constraint;
        grid->constraintCount = 3;
        RectTransform* cells[7];
        for (int i = 0; i < 7; ++i) cells[i] = ui.Rect("cell" + std::to_string(i), 0, 0, 1, 1, content);
        ui.world.Step();

        EXPECT_EQ(grid->ColumnCount(), 3);
        EXPECT_EQ(grid->RowCount(), 3);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(content), 3 * 50 + 2 * 5);
        // Cells fill a row from the left and rows go down. Index 2 sits in column 2 of the top
        // row: x = 2 * (100 + 10), y = 500 - 50. Index 6 is the first cell of the third row, two
        // row steps of 50 + 5 further down.
        EXPECT_EQ(cells[2]->WorldRect(), Rect(220, 450, 100, 50));
        EXPECT_EQ(cells[6]->WorldRect(), Rect(0, 500 - 2 * 55 - 50, 100, 50));
    }
}

TEST(Layout, ContentSizeFitterGrowsItsRectWithItsContent) {
    UiScene ui;
    RectTransform* content = ui.Rect("content", 0, 0, 300, 10);
    // Anchored along the parent's top edge with the pivot at the top, so a change of height moves
    // just the bottom edge.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding.top = 4;
    // The fitter sits on the same object as the group and takes the group's preferred height: top
    // padding, children and the gaps between them.
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Sized(ui.Rect("item", 0, 0, 1, 1, content), -1, 100);
    ui.world.Step();
    EXPECT_FLOAT_EQ(content->rect().height, 4 + 3 * 100 + 2 * 10);
    const float topBefore = content->WorldRect().yMax();

    Sized(ui.Rect("more", 0, 0, 1, 1, content), -1, 100);
    ui.world.Step();
    EXPECT_FLOAT_EQ(content->rect().height, 4 + 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(content->WorldRect().yMax(), topBefore);  // grows downwards from its pivot

    auto* label = ui.Add<Text>("label", 0, 0, 10, 10);
    label->text = "Hello";
    label->fontSize = 20;
    auto* labelFit = label->gameObject()->AddComponent<ContentSizeFitter>();
    labelFit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    labelFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui.world.Step();
    // A character counts as half the font size wide, so five at size 20 make 50, and one line is
    // 20 high.
    EXPECT_EQ(label->rectTransform()->rect().size(), Vector2(50, 20));
}

TEST(Layout, TextMeasuresByCharactersAndLayoutElementsOverrideIt) {
    UiScene ui;
    auto* text = ui.Add<Text>("text", 0, 0, 50, 10);
    text->fontSize = 20;
    // Widths use the widest line at 10 per character, and heights use 20 per line. Markup tags
    // take no room, and empty text measures zero, not one line. Wrapping leaves the preferred
    // width at the unwrapped 110 and affects the height alone: 11 characters at 5 per line need 3
    // lines.
    struct Case {
        const char* text;
        HorizontalWrapMode wrap;
        float width, height;
    } cases[] = {
        {"", HorizontalWrapMode::Wrap, 0, 0},
        {"abc", HorizontalWrapMode::Wrap, 30, 20},
        {"ab\ncdef", HorizontalWrapMode::Overflow, 40, 40},
        {"<b>ab</b><color=#FF0000FF>c</color>", HorizontalWrapMode::Wrap, 30, 20},
        {"abcdefghijk", HorizontalWrapMode::Wrap, 110, 60},  // 5 per line at width 50
        {"abcdefghijk", HorizontalWrapMode::Overflow, 110, 20},
    };
    RectTransform* rt = text->rectTransform();
    for (const Case& c : cases) {
        text->text = c.text;
        text->horizontalOverflow = c.wrap;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), c.width) << c.text;
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rt), c.height) << c.text;
    }
    text->text = "abc";
    auto* le = Sized(rt, 77, -1);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 77);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rt), 20);  // no opinion: the text's
    le->set_minWidth(100);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 100);  // never below min
    // A disabled element drops out of the query, so the text's own 3 * 10 counts again.
    le->set_enabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 30);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Counts the layout passes that reach it.
struct PassCounter : Behaviour, ILayoutController {
    // Raised in the horizontal half alone, so a pass over both axes counts once.
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    // Registration follows the enabled state, so the system does not keep a pointer to a counter
    // that has been switched off.
    void OnEnable() override { UiSystem::Current().AddLayoutController(this); }
    void OnDisable() override { UiSystem::Current().RemoveLayoutController(this); }
};

// A settled screen is not laid out again; each kind of change lays it out once, in the frame
// it was made, and the result shows the change.
TEST(LayoutDirty, OnlyAChangeLaysTheScreenOutAndOnceAFrame) {
    // A column that fits its content: a label of 20 and a box of 40, together 60. The members are
    // initialised in the order they are declared and each uses earlier ones, so ui must stay first
    // and column before group, label and box.
    struct Screen {
        uitest::UiScene ui;
        RectTransform* column = ui.Rect("column", 0, 0, 300, 10);
        VerticalLayoutGroup* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        Text* label = ui.Add<Text>("label", 0, 0, 10, 10, column);
        RectTransform* box = ui.Rect("box", 0, 0, 300, 40, column);
        PassCounter* counter = ui.root->gameObject()->AddComponent<PassCounter>();
        Screen() {
            // The group leaves the heights alone: the label's comes from its own fitter and the
            // box's from its size delta.
            group->childControlHeight = false;
            group->childForceExpandHeight = false;
            column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
            label->text = "Coins";
            label->fontSize = 20;
            label->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        }
        float height() const { return column->rect().height; }
    };
    // Each height is the new sum over the column, starting from 20 + 40. Spacing adds 5 for 65, a
    // second line makes 40 + 40, font size 30 and line spacing 1.5 both make the label 30 high,
    // and hiding or moving the box leaves the label's 20. The lambdas capture nothing, which lets
    // them convert to plain function pointers.
    const struct {
        const char* change;
        void (*make)(Screen&);
        float height;  // of the fitted column afterwards
    } cases[] = {
        {"group setting", [](Screen& s) { s.group->spacing = 5; }, 65},
        {"text", [](Screen& s) { s.label->text = "Coins\nGems"; }, 80},
        {"font size", [](Screen& s) { s.label->fontSize = 30; }, 70},
        {"line spacing", [](Screen& s) { s.label->lineSpacing = 1.5f; }, 70},
        {"size", [](Screen& s) { s.box->set_sizeDelta({300, 70}); }, 90},
        {"activity", [](Screen& s) { s.box->gameObject()->SetActive(false); }, 20},
        {"children", [](Screen& s) { s.ui.Rect("more", 0, 0, 300, 30, s.column); }, 90},
        {"parent", [](Screen& s) { s.box->SetParent(s.ui.root, false); }, 20},
    };
    for (const auto& c : cases) {
        Screen s;
        // Nested fitters may need some frames to come to rest, so the baseline is taken after
        // several steps.
        s.ui.world.Step(4);
        ASSERT_FLOAT_EQ(s.height(), 60) << c.change;
        const int settled = s.counter->passes;
        s.ui.world.Step(3);
        EXPECT_EQ(s.counter->passes, settled) << c.change;
        c.make(s);
        s.ui.world.Step(3);
        EXPECT_FLOAT_EQ(s.height(), c.height) << c.change;
        const int changed = s.counter->passes;
        EXPECT_GT(changed, settled) << c.change;
        // Three steps were made since the baseline, so one pass a frame allows three more at most.
        EXPECT_LE(changed, settled + 3) << c.change;  // never more than once a frame
        s.ui.world.Step(3);
        EXPECT_EQ(s.counter->passes, changed) << c.change;  // settled again
    }
}

}  // namespace
}  // namespace engine
