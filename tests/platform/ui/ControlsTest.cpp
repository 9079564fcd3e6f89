/*
 * Exercises toggles, sliders, scrollbars, input fields and buttons in a small UI scene, both
 * through their setters and through simulated pointer input. Pointer events sent with the Submit
 * calls are queued, so a world step has to follow before their effect is checked. Listeners append
 * to local vectors, which lets a test compare the order and number of notifications as well as the
 * final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestInput.h"

namespace engine {
namespace {

using uitest::UiScene;

TEST(Toggles, GroupKeepsExactlyOneOnUnlessSwitchOffIsAllowed) {
    UiScene ui;
    auto* group = ui.world.Create("group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = ui.Add<Image>("t" + std::to_string(i), 100.0f * i, 0, 80, 80)->gameObject()->AddComponent<Toggle>();
        // Switched off before joining the group and before the listener is attached, so setup
        // leaves all three off and records nothing.
        t->SetIsOnWithoutNotify(false);
        t->set_group(group);
        // The index is captured by value because the loop variable changes, and the vector by
        // reference so that the toggles share one record.
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    ui.world.Step();  // the group's first frame switches its first toggle on
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});

    changes.clear();
    UiTestInput::Tap(toggles[2]->gameObject());
    ui.world.Step();
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    // The old toggle reports going off before the new one reports going on, so a listener must not
    // assume that one is on at each call.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));

    UiTestInput::Tap(toggles[2]->gameObject());  // clicking the one that is on keeps it on
    ui.world.Step();
    EXPECT_TRUE(toggles[2]->isOn());
    toggles[1]->set_isOn(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});

    // The same tap on the lit toggle that was ignored above now turns it off, leaving the group
    // empty.
    group->allowSwitchOff = true;
    UiTestInput::Tap(toggles[1]->gameObject());
    ui.world.Step();
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[0]->set_isOn(true);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(Sliders, ValueIsClampedAndFollowsThePointerAlongItsArea) {
    UiScene ui;
    RectTransform* area = ui.Rect("area", 100, 100, 200, 20);
    RectTransform* fill = ui.Rect("fill", 0, 0, 0, 0, area);
    RectTransform* handle = ui.Rect("handle", 0, 0, 10, 10, area);
    auto* slider = ui.Add<Image>("slider", 100, 100, 200, 20)->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float set;
        bool whole;
        float value;
    } cases[] = {{15.5f, false, 15.5f}, {99, false, 20}, {-5, false, 10}, {15.5f, true, 16}, {12.4f, true, 12}};
    // Values outside 10 to 20 stop at the nearer limit. With whole numbers on, the value is
    // rounded, not cut: 15.5 becomes 16 and 12.4 becomes 12.
    for (const Case& c : cases) {
        slider->wholeNumbers = c.whole;
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
    }
    slider->wholeNumbers = false;
    seen.clear();
    slider->set_value(13);
    // Setting the same value again notifies nobody, hence the single entry in seen.
    slider->set_value(13);
    EXPECT_EQ(seen, std::vector<float>{13});
    // The fill is sized by its anchor, at the normalized value: (13 - 10) / (20 - 10) = 0.3.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);

    EventSystem* es = ui.eventSystem;
    // The area runs from x = 100 to 300, so 150 is 50 / 200 along and gives 10 + 0.25 * 10 = 12.5.
    es->SubmitPointerDown({150, 110});  // a quarter along
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    es->SubmitPointerMove({250, 110});
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 17.5f);
    // The drag goes on far outside the slider, and the position is clamped to the end of the area.
    es->SubmitPointerMove({900, 110});
    es->SubmitPointerUp({900, 110});
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    EXPECT_EQ(handle->anchorMin(), Vector2(1, 0));

    // The pointer is again a quarter from the left, but that is now three quarters from the
    // minimum, so the value is 17.5.
    slider->direction = Slider::Direction::RightToLeft;
    es->SubmitPointerDown({150, 110});
    es->SubmitPointerUp({150, 110});
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 17.5f);
}

TEST(Scrollbars, StepsSizeAndHandleDrag) {
    UiScene ui;
    RectTransform* bar = ui.Rect("bar", 0, 0, 200, 20);
    RectTransform* handle = ui.Rect("handle", 0, 0, 0, 0, bar);
    bar->gameObject()->AddComponent<Image>();
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scrollbar->set_size(0.25f);
    scrollbar->set_value(0.5f);
    // The handle takes 0.25 * 200 = 50 px, which leaves 150 px of travel; half of that puts its
    // left edge at 75.
    EXPECT_EQ(handle->WorldRect(), Rect(75, 0, 50, 20));
    scrollbar->set_size(7);
    EXPECT_FLOAT_EQ(scrollbar->size(), 1);
    scrollbar->set_size(0.25f);

    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25. Zero steps makes the value
    // continuous again.
    scrollbar->numberOfSteps = 5;
    scrollbar->set_value(0.3f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.25f);
    scrollbar->numberOfSteps = 0;

    // Grabbing the handle at its centre and moving 30 px moves it 30 of its 150 px of travel.
    scrollbar->set_value(0.5f);
    EventSystem* es = ui.eventSystem;
    es->SubmitPointerDown({100, 10});
    es->SubmitPointerMove({130, 10});
    es->SubmitPointerUp({130, 10});
    ui.world.Step();
    // 0.5 + 30 / 150 = 0.7; the distance is divided by the handle's travel, not by the bar's 200
    // px.
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.7f);

    es->SubmitPointerDown({10, 10});  // on the bar before the handle: one page back
    es->SubmitPointerUp({10, 10});
    ui.world.Step();
    // A page is as long as the handle's size: 0.7 - 0.25 = 0.45.
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.45f);
}

TEST(InputFields, TextIsFilteredLimitedAndEndsEditing) {
    UiScene ui;
    auto* field = ui.Add<Image>("field", 0, 0, 200, 40)->gameObject()->AddComponent<InputField>();
    auto* label = ui.Add<Text>("label", 0, 0, 200, 40, field->GetComponent<Image>()->rectTransform());
    field->textComponent = label;
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* in;
        const char* out;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "Level 7", "Level 7"},
        {InputField::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
        {InputField::ContentType::IntegerNumber, 0, "-1a2-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
        {InputField::ContentType::Alphanumeric, 0, "a b_c9", "abc9"},
    };
    // The limit counts characters, not bytes: the accented letter takes two bytes but one of the
    // three places. Integers keep a minus at the front and drop a later one, and decimals keep the
    // first point.
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->set_text(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
        EXPECT_EQ(label->text, c.out);
    }

    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
    field->DeactivateInputField();  // not editing: nothing to end
    UiTestInput::Tap(field->gameObject());
    ui.world.Step();
    EXPECT_TRUE(field->isFocused());
    field->set_text("42");
    field->DeactivateInputField();
    // One entry proves two things: the earlier call without focus reported nothing, and set_text
    // alone does not end an edit.
    EXPECT_EQ(ended, std::vector<std::string>{"42"});

    // Entered by name, as a script types: one whole edit, ended; a read-only field takes none.
    field->contentType = InputField::ContentType::Standard;
    EXPECT_TRUE(UiTestInput::EnterText("field", "mailto:"));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "mailto:");
    field->readOnly = true;
    EXPECT_FALSE(UiTestInput::EnterText("field", "x"));
    EXPECT_EQ(field->text(), "mailto:");
    EXPECT_FALSE(UiTestInput::EnterText("nowhere", "x"));
    // The refused entry into the read-only field and the unknown name log one error apiece.
    EXPECT_EQ(ui.world.log().Messages(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(WorldTaps, ATapOnAButtonByObjectOrPathClicksIt) {
    uitest::UiScene ui;
    auto* button = ui.Add<Image>("Play", 100, 100, 200, 80)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.world.Step();
    // No step follows the tap: the click has already been counted when World::Tap returns.
    EXPECT_TRUE(ui.world.Tap(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.world.Tap("Play"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(ui.world.Tap("Nowhere"));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
