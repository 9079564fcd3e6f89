/*
 * Builds a panel from JSON written to a temporary content folder and checks that event calls bound
 * in that JSON reach a component on the same panel. The types are registered first because the
 * template names its components and methods by string. The test then raises the panel, tween,
 * dropdown and element events in turn. The notes they leave are compared as one ordered list, so a
 * lost, doubled or misplaced call fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/UiTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/UITween.h"
#include "ui/Widget.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"

namespace game {
namespace {

using Tessaly::Widget::UITween;
using Tessaly::Widget::Widget;

// What content bound the events to.
struct Recorder : engine::Behaviour {
    std::vector<std::string> notes;
    void Note(const std::string& what) { notes.push_back(what); }
    // A null argument is written down as "picked nothing", so a binding that passed no dropdown
    // would show up in the compared list instead of crashing here.
    void Picked(DropDownItem* drop) { notes.push_back("picked " + (drop ? drop->Value() : std::string("nothing"))); }
};

// A panel authored in content whose tween, panel, dropdown and dropdown element events are
// bound there, as a button's click is.
constexpr const char* kPanel = R"({"$template": {"name": "Panel", "components": [
  {"type": "RectTransform"},
  {"type": "EventsTest.Recorder", "id": "rec"},
  {"type": "Tessaly.Widget.UITween", "fields": {"tweenType": "uiScale", "showTargetScale": [1, 1, 1],
    "TweenStartEvent": {"calls": [{"target": {"ref": "rec"}, "method": "Note", "argument": "String", "stringArgument": "tween start"}]},
    "TweenOverEvent": {"calls": [{"target": {"ref": "rec"}, "method": "Note", "argument": "String", "stringArgument": "tween over"}]}}},
  {"type": "Tessaly.Widget.Widget", "fields": {
    "OnShow": {"calls": [{"target": {"ref": "rec"}, "method": "Note", "argument": "String", "stringArgument": "show"}]},
    "OnHide": {"calls": [{"target": {"ref": "rec"}, "method": "Note", "argument": "String", "stringArgument": "hide"}]}}}],
  "children": [
    {"name": "Drop", "components": [{"type": "RectTransform"}, {"type": "DropDownItem", "fields": {"itemList": ["A", "B"],
      "ValueChangeEvent": {"calls": [{"target": {"ref": "rec"}, "method": "Picked", "argument": "Dynamic"}]}}}]},
    {"name": "Item", "components": [{"type": "RectTransform"}, {"type": "DropDownItemElement", "fields": {
      "toggleEvent": {"calls": [{"target": {"ref": "rec"}, "method": "Note", "argument": "String", "stringArgument": "toggled"}]}}}]}
  ]}})";

TEST(SceneBoundEvents, TweenPanelAndDropdownEventsRunTheirContentBindingsAndCodeListeners) {
    engine::testing::World world;
    engine::testing::TempFolder content;
    std::filesystem::create_directories(content.path() / "resources");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the template is loaded from it.
    std::ofstream(content / "resources/Panel.json") << kPanel;
    engine::Content::SetRoot(content.path().string());
    auto& types = world.engine().types();
    engine::RegisterRuntimeTypes(types);
    engine::RegisterUiTypes(types);
    RegisterGameUiTypes(types);
    RegisterGameDialogTypes(types);
    // These strings must match the "type" and "method" values in kPanel, since the template has no
    // other link to the C++ struct.
    types.Type<Recorder>("EventsTest.Recorder")
        .Base<engine::Behaviour>()
        .Method("Note", &Recorder::Note)
        .Method("Picked", &Recorder::Picked);

    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Panel"));
    ASSERT_NE(go, nullptr);
    auto* rec = go->GetComponent<Recorder>();
    auto* panel = go->GetComponent<Widget>();
    auto* tween = go->GetComponent<UITween>();
    int shownInCode = 0;
    // Added after the content bindings are in place, so the test can tell that a code listener and
    // a bound call both run for one show.
    panel->OnShow.AddListener([&] { ++shownInCode; });

    // With false, neither tween event is raised here: the expected list has nothing between "show"
    // and "hide".
    panel->Show(false);
    panel->Hide(false);  // the hide snap raises the tween's over event too
    tween->Show();
    // Long enough for the show to finish, so the second "tween over" is noted before the dropdown
    // adds its note.
    world.Advance(0.6);
    // The Dynamic argument hands the dropdown itself to Picked, which reads Value(). The note
    // "picked B" therefore also shows that the new value is stored before the event is raised.
    go->transform()->Find("Drop")->GetComponent<DropDownItem>()->set_Value("B");
    go->transform()->Find("Item")->GetComponent<DropDownItemElement>()->Toggle();

    EXPECT_EQ(rec->notes, (std::vector<std::string>{"show", "hide", "tween over", "tween start", "tween over",
                                                    "picked B", "toggled"}));
    EXPECT_EQ(shownInCode, 1);
    // Errors logged along the way become failures carrying their own text.
    for (const auto& e : world.log().Messages(engine::LogType::Error)) ADD_FAILURE() << e;
    // The content root is static and would otherwise outlive the temporary folder.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
