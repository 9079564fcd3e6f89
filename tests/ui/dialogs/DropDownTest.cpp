/*
 * Builds dropdowns from bare rects and checks their layout, selection, element reuse, folding and
 * enum values. Make wires up a dropdown and records every change event in `changes`; Init then
 * builds the items from a list, selects a value and leaves the menu folded. From there the tests
 * pick with OnElementToggle and open or close with ToggleFold, advancing the world's time where
 * the fold animation has to progress. Most selection checks come in pairs: the value that was set,
 * and whether an event was fired for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogWorld.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"

namespace game::dialogs_test {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Dir = DropDownItem::DropDownDirction;

// Drive is declared before Reverse but has the higher value, so a list in declaration order can be
// told apart from one in value order.
enum class Gear { Park = 0, Drive = 2, Reverse = 1 };

class DropDowns : public DialogWorld {
protected:
    // C++ keeps no enum member names at run time, so they are registered here before a test hands
    // a Gear to a dropdown.
    DropDowns() { world.engine().types().Enum<Gear>("Gear", {{"Park", 0}, {"Drive", 2}, {"Reverse", 1}}); }

    // An element with its label and check mark on children, as the scenes build them.
    DropDownItemElement* Element(const std::string& name, Vector2 size, engine::Transform* parent) {
        // The label and check mark hang under the element's own rect, so they move and are
        // destroyed with it.
        RectTransform* rect = Rect(name, size.x, size.y, parent);
        auto* element = rect->gameObject()->AddComponent<DropDownItemElement>();
        element->elementText = Rect("Label", size.x, size.y, rect)->gameObject()->AddComponent<engine::Text>();
        element->checkImage = Rect("Check", 10, 10, rect)->gameObject()->AddComponent<engine::Image>();
        return element;
    }

    // A dropdown with a select box, an item template, a menu container, a mask and an arrow;
    // no menu root, so the dropdown itself is lifted while open.
    DropDownItem* Make(Dir direction = Dir::Down, Vector2 selectSize = {160, 30}, Vector2 itemSize = {160, 40}) {
        RectTransform* holder = Rect("Panel", 400, 400);
        // Takes the first place under the panel, so the dropdown sits at index 1. Going back to
        // the right index after folding is then a real check, not just the default of 0.
        Rect("Sibling", 10, 10, holder);
        RectTransform* box = Rect("Dropdown", selectSize.x, selectSize.y, holder);
        auto* drop = box->gameObject()->AddComponent<DropDownItem>();
        // Set before the test calls Init, which lays the menu out along this direction.
        drop->direction = direction;
        drop->selectValue = Element("Select", selectSize, box);
        drop->itemPrefab = Element("Template", itemSize, box);
        drop->itemButtonRoot = Rect("Menu", selectSize.x, 10, box);
        drop->menuBgMask = Rect("Mask", 10, 10, box);
        drop->foldArrowFlag = Rect("Arrow", 20, 20, box);
        // The arrow starts in the folded pose, matching the state in which Init leaves the menu.
        drop->foldArrowFlag->set_localEulerAngles(drop->foldArrowRotation);
        // Added before Init runs, so an event fired during initialisation is recorded too. The
        // value is read at the moment of the event.
        drop->ValueChangeEvent.AddListener([this](DropDownItem* d) { changes.push_back(d->Value()); });
        return drop;
    }

    // Pairs the object name with the label, because a reused element must get both from the new
    // list.
    static std::vector<std::string> Texts(DropDownItem* d) {
        std::vector<std::string> out;
        for (const auto& e : d->itemButtons) out.push_back(e->gameObject()->name() + "=" + e->text());
        return out;
    }
    // An item counts as on only if its flag and its visible check mark agree.
    static std::vector<bool> OnStates(DropDownItem* d) {
        std::vector<bool> out;
        for (const auto& e : d->itemButtons) out.push_back(e->isOn() && e->checkImage->enabled());
        return out;
    }
    static RectTransform* RectOf(const engine::Ref<DropDownItemElement>& e) { return e->elementRect(); }

    std::vector<std::string> changes;
};

TEST_F(DropDowns, ItemsLineUpPastTheSelectBoxOnEverySide) {
    // The length is the select box plus all items along the opening axis. Down: 30 + 3 * 40 = 150,
    // with items at -30, -70 and -110. Right: 100 + 2 * 80 = 260, with items at 100 and 180.
    struct Case {
        Dir direction;
        Vector2 select, item;
        std::vector<std::string> list;
        float length;  // container height (up, down) or width (left, right)
        // Used for pivot and anchors alike, on the edge the menu grows away from: the top edge (y
        // = 1) when opening down, the left edge (x = 0) when opening right.
        Vector2 anchor;
        std::vector<Vector3> positions;
        // Zero only along the opening axis, so folding squashes the height of a vertical menu and
        // the width of a horizontal one.
        Vector3 foldScale;
    };
    const Case cases[] = {
        {Dir::Down, {160, 30}, {160, 40}, {"A", "B", "C"}, 150, {0.5f, 1}, {{0, -30, 0}, {0, -70, 0}, {0, -110, 0}}, {1, 0, 1}},
        {Dir::Up, {160, 30}, {160, 40}, {"A", "B"}, 110, {0.5f, 0}, {{0, 30, 0}, {0, 70, 0}}, {1, 0, 1}},
        {Dir::Right, {100, 30}, {80, 30}, {"A", "B"}, 260, {0, 0.5f}, {{100, 0, 0}, {180, 0, 0}}, {0, 1, 1}},
        {Dir::Left, {100, 30}, {80, 30}, {"A"}, 180, {1, 0.5f}, {{-100, 0, 0}}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        DropDownItem* drop = Make(c.direction, c.select, c.item);
        drop->Init(c.list, c.list[0]);
        RectTransform* menu = drop->itemButtonRoot.get();
        const bool vertical = c.direction == Dir::Up || c.direction == Dir::Down;
        EXPECT_FLOAT_EQ(vertical ? menu->rect().height : menu->rect().width, c.length);
        // Across the opening axis the menu takes the select box's size, whatever the items add up
        // to.
        EXPECT_FLOAT_EQ(vertical ? menu->rect().width : menu->rect().height, vertical ? c.select.x : c.select.y)
            << "aligned with the select box";
        EXPECT_EQ(menu->pivot(), c.anchor);
        EXPECT_EQ(menu->anchorMin(), c.anchor);
        EXPECT_EQ(drop->foldScale, c.foldScale);
        EXPECT_EQ(menu->localScale(), c.foldScale) << "initialisation ends folded";
        ASSERT_EQ(drop->itemButtons.size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(RectOf(drop->itemButtons[i])->anchoredPosition3D(), c.positions[i]) << i;
            EXPECT_EQ(RectOf(drop->itemButtons[i])->anchorMax(), c.anchor);
            EXPECT_EQ(drop->itemButtons[i]->transform()->parent(), menu);
            EXPECT_TRUE(drop->itemButtons[i]->gameObject()->activeSelf());
        }
        // The template is only copied from; left active it would show as an extra entry.
        EXPECT_FALSE(drop->itemPrefab->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DropDowns, InitSelectsWithoutAnEventAndEndsFolded) {
    DropDownItem* drop = Make();
    drop->Init({"A", "B", "C"}, std::string("B"));
    world.Step();
    EXPECT_EQ(Texts(drop), (std::vector<std::string>{"A=A", "B=B", "C=C"}));
    EXPECT_EQ(OnStates(drop), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(drop->Value(), "B");
    EXPECT_EQ(drop->selectValue->text(), "B");
    // The select box is an element as well, so its object is renamed along with its label.
    EXPECT_EQ(drop->selectValue->gameObject()->name(), "B");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(drop->foldFlag);
    EXPECT_FALSE(drop->menuBgMask->gameObject()->activeSelf());
    EXPECT_TRUE(Errors().empty());

    // Without arguments a value missing from a non-empty list falls back to the first entry.
    drop->_value = "Z";
    // Works on the list kept from the first Init. Writing `_value` directly fires nothing, so an
    // empty `changes` shows that the fallback to the first entry is silent too.
    drop->Init();
    EXPECT_EQ(drop->Value(), "A");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDowns, ASelectionNotInTheListIsReportedClearedAndFiresOnce) {
    DropDownItem* drop = Make();
    drop->Init({"A", "B", "C"}, std::string("X"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Dropdown didn't have a selection of Value(X)"}));
    // An explicit selection gets no fallback to the first entry, unlike Init without arguments:
    // the value is cleared and no item is on.
    EXPECT_EQ(drop->Value(), "");
    EXPECT_EQ(OnStates(drop), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{""}));

    drop->Init({"A", "B"}, std::string(""));  // the empty selection: reported, but nothing changes
    // The value was already empty, so clearing it again is no change and the count stays at one.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropDowns, RebuildsReuseElementsAndDestroyOnlyTheSurplus) {
    DropDownItem* drop = Make();
    drop->Init({"A", "B", "C"}, std::string("A"));
    // Addresses are kept to prove identity: equal texts alone would not tell a reused element from
    // a new one.
    const std::vector<DropDownItemElement*> first = {drop->itemButtons[0].get(), drop->itemButtons[1].get(),
                                                     drop->itemButtons[2].get()};
    // Going from three entries to two keeps the elements at 0 and 1 and gives up the one at 2. The
    // step after it lets the destruction take effect.
    drop->Init({"P", "Q"}, std::string("Q"));
    world.Step();
    ASSERT_EQ(drop->itemButtons.size(), 2u);
    EXPECT_EQ(drop->itemButtons[0].get(), first[0]);
    EXPECT_EQ(drop->itemButtons[1].get(), first[1]);
    EXPECT_FALSE(first[2]->alive());
    EXPECT_EQ(Texts(drop), (std::vector<std::string>{"P=P", "Q=Q"}));

    // Growing from two to four keeps the existing elements in front and adds new ones behind them.
    // The selection moves to S without an event, as Init found it in the list.
    drop->Init({"P", "Q", "R", "S"}, std::string("S"));
    ASSERT_EQ(drop->itemButtons.size(), 4u);
    EXPECT_EQ(drop->itemButtons[1].get(), first[1]);
    EXPECT_EQ(OnStates(drop), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDowns, PickingAnItemFiresOnceAndLeavesTheMenuOpen) {
    DropDownItem* drop = Make();
    drop->Init({"A", "B", "C"}, std::string("A"));
    // Without an argument the current state is flipped, here from folded to open.
    drop->ToggleFold();
    drop->OnElementToggle(drop->itemButtons[2].get());
    // Toggling the selected item again neither deselects it nor fires a second event.
    drop->OnElementToggle(drop->itemButtons[2].get());
    EXPECT_EQ(changes, (std::vector<std::string>{"C"}));
    EXPECT_EQ(drop->selectValue->text(), "C");
    EXPECT_EQ(OnStates(drop), (std::vector<bool>{false, false, true}));
    // Picking does not fold the menu; that is left to ToggleFold.
    EXPECT_FALSE(drop->foldFlag);
}

TEST_F(DropDowns, OpeningLiftsTheMenuOverTheCanvasAndFoldingPutsItBack) {
    DropDownItem* drop = Make();
    // Parent and index are saved before opening, because the open menu is moved to the canvas
    // root.
    engine::Transform* home = drop->transform()->parent();
    const int index = drop->transform()->GetSiblingIndex();
    drop->Init({"A", "B", "C"}, std::string("A"));

    drop->ToggleFold(false);
    EXPECT_TRUE(drop->menuBgMask->gameObject()->activeSelf());
    // The mask leaves the dropdown for the canvas root and is stretched over it, while the
    // dropdown itself becomes the last child, which is drawn on top.
    EXPECT_EQ(drop->menuBgMask->parent(), root);
    EXPECT_EQ(drop->transform()->parent(), root);
    EXPECT_EQ(drop->transform()->GetSiblingIndex(), root->childCount() - 1) << "drawn above the mask";
    EXPECT_EQ(drop->menuBgMask->anchorMax(), Vector2::one());

    // Stops in the middle of the animation; the wide bounds allow for any easing. The further 0.3
    // is enough to finish it.
    world.Advance(0.25);
    const float halfOpen = drop->itemButtonRoot->localScale().y;
    EXPECT_GT(halfOpen, 0.3f);
    EXPECT_LT(halfOpen, 1.0f);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(drop->itemButtonRoot->localScale().y, 1.0f);
    EXPECT_NEAR(drop->foldArrowFlag->localEulerAngles().z, 0.0f, 0.01f);

    // The fold time follows the distance left: folding back from half open takes half as long.
    drop->ToggleFold(true);
    world.Advance(0.6);
    // The loop after this stops at the first frame with a scale of at least 0.5. The exact scale
    // depends on the frame length, so the time below is computed from the value reached.
    drop->ToggleFold(false);
    while (drop->itemButtonRoot->localScale().y < 0.5f) world.Step();
    // With a scale of exactly 0.5 this is half of the full fold time.
    const float reversal = DropDownItem::foldTweenTime * drop->itemButtonRoot->localScale().y;
    EXPECT_LT(reversal, 0.3f);
    drop->ToggleFold(true);
    // Checks both sides of the expected end: 0.05 before it the menu is still partly open, and
    // 0.05 after it the scale is 0.
    world.Advance(reversal - 0.05);
    EXPECT_GT(drop->itemButtonRoot->localScale().y, 0.0f);
    world.Advance(0.1);
    EXPECT_FLOAT_EQ(drop->itemButtonRoot->localScale().y, 0.0f);

    // The move back is checked only once the fold has finished; the menu has to stay above the
    // mask until then.
    EXPECT_EQ(drop->transform()->parent(), home) << "a self-rooted menu goes home, never under itself";
    EXPECT_EQ(drop->transform()->GetSiblingIndex(), index);
    EXPECT_EQ(drop->menuBgMask->parent(), drop->transform());
    EXPECT_FALSE(drop->menuBgMask->gameObject()->activeSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DropDowns, EqualArrowRotationsTurnAtOnceWithoutDividingByZero) {
    DropDownItem* drop = Make();
    // With equal rotations the angle between the two poses is 0, and a share of it computed as 0 /
    // 0 would be NaN and spoil the arrow's transform.
    drop->foldArrowRotation = drop->unfoldArrowRotation = {0, 0, 45};
    drop->Init({"A"}, std::string("A"));
    drop->ToggleFold(false);
    world.Step(2);
    const Vector3 e = drop->foldArrowFlag->localEulerAngles();
    EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
    EXPECT_NEAR(e.z, 45.0f, 0.01f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DropDowns, EnumValuesByMemberName) {
    DropDownItem* drop = Make();
    // The item texts are the member names, and the selection is the name that belongs to the given
    // value.
    drop->Init(Gear::Drive);
    EXPECT_EQ(drop->itemList, (std::vector<std::string>{"Park", "Reverse", "Drive"})) << "in value order";
    EXPECT_EQ(drop->GetEnumValue<Gear>(), Gear::Drive);

    drop->OnElementToggle(nullptr);  // nothing picked: the empty value (reported as not in the list)
    EXPECT_THROW(drop->GetEnumValue<Gear>(), std::invalid_argument);
    // Starts at a member other than the zero value, so a failed read that reset the target to 0
    // would be noticed.
    Gear target = Gear::Reverse;
    EXPECT_FALSE(drop->TryGetEnumValue(target));
    EXPECT_EQ(target, Gear::Reverse);
    // One line comes from the cleared pick and one from the failed reads, so the two reads log
    // only a single line between them.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[1], "Parse Value() to  EnumType(Gear) Exception :Requested value '' was not found.");
}

TEST_F(DropDowns, ArrayFormsSkipMissingEntriesWithALineEach) {
    DropDownItem* a = Make();
    DropDownItem* b = Make();
    world.Advance(0.5);
    // The logged lines end with the current time, so no frame may run between this line and the
    // two calls, or the texts would differ.
    const std::string at = " -> " + engine::ToText(engine::Time::unscaledTime());

    // The gap sits between two dropdowns, so the second one is reached only if the loop goes on
    // after the missing entry. The reported index counts from 0.
    DropDownItem::Init(Gear::Reverse, {a, nullptr, b});
    std::vector<std::string> picked;
    DropDownItem::AddListener([&picked](DropDownItem* d) { picked.push_back(d->Value()); }, {nullptr, a, b});
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Init items Null Element Item At Index 1" + at,
                                                  "AddListener items Null Element Item At Index 0" + at}));
    EXPECT_EQ(a->Value(), "Reverse");
    EXPECT_EQ(b->Value(), "Reverse");

    // Items stand in value order, so index 0 is Park and index 2 is Drive.
    a->OnElementToggle(a->itemButtons[0].get());
    b->OnElementToggle(b->itemButtons[2].get());
    EXPECT_EQ(picked, (std::vector<std::string>{"Park", "Drive"}));
}

}  // namespace
}  // namespace game::dialogs_test
