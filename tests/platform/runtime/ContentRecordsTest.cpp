/*
 * Checks content that goes beyond simple component fields: data assets with lists of plain
 * records, colours and rectangles read from arrays, and events whose calls are bound in JSON. The
 * fixture registers the record and asset types, while the event tests register their own component
 * before loading. Events are followed through the whole path, from load to Invoke to a copy of the
 * live object. The copies show which state travels with an object and which does not.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"

namespace engine::content_tests {
namespace {

// A row of a panel table: a plain struct, set from content through its registered fields.
struct PanelRow {
    std::string id;
    bool isDialog = false;
    Vector2 size;
    Ref<ObjectTemplate> panel;
};

// Uses the record both as list elements and as a single field, so both ways of nesting are
// covered.
struct PanelTable : DataAsset {
    std::vector<PanelRow> rows;
    PanelRow fallback;
};

struct Badge : Behaviour {
    Color tint;
    Color flash;
    Vector2 pivot;
    Vector4 margins;
    Rect area;
};

class ContentRecords : public ContentTest {
protected:
    // Runs after the ContentTest constructor, so the runtime and test types are already
    // registered.
    ContentRecords() {
        TypeRegistry& reg = world.engine().types();
        // Registered as a Record, not a Type: PanelRow has no base class and lives by value inside
        // its owner.
        reg.Record<PanelRow>("PanelRow")
            .Field("id", &PanelRow::id)
            .Field("isDialog", &PanelRow::isDialog)
            .Field("size", &PanelRow::size)
            .Field("panel", &PanelRow::panel);
        reg.Type<PanelTable>("PanelTable").Base<DataAsset>().Field("rows", &PanelTable::rows).Field("fallback", &PanelTable::fallback);
        reg.Type<Badge>("Badge")
            .Base<Behaviour>()
            .Field("tint", &Badge::tint)
            .Field("flash", &Badge::flash)
            .Field("pivot", &Badge::pivot)
            .Field("margins", &Badge::margins)
            .Field("area", &Badge::area);
    }
};

TEST_F(ContentRecords, DataAssetsHoldListsOfRecordsWithReferences) {
    content.Write("resources/Panels/Shop.json", R"({"$template": {"name": "Shop"}})");
    // The second row leaves out size and panel, and the fallback gives just an id. Members that
    // are not named keep their defaults, so rows[1].panel stays empty.
    content.Write("resources/Panels.json", R"({"$data": {"type": "PanelTable", "fields": {
        "rows": [{"id": "ShopPanle", "isDialog": false, "size": [800, 600], "panel": {"resource": "Panels/Shop"}},
                 {"id": "MessageBox", "isDialog": true}],
        "fallback": {"id": "None"}}}})");
    auto* table = Resources::Load<PanelTable>("Panels");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0].id, "ShopPanle");
    EXPECT_EQ(table->rows[0].size, Vector2(800, 600));
    ASSERT_TRUE(table->rows[0].panel);
    EXPECT_EQ(table->rows[0].panel->rootName(), "Shop");
    EXPECT_TRUE(table->rows[1].isDialog);
    EXPECT_FALSE(table->rows[1].panel);
    EXPECT_EQ(table->fallback.id, "None");
}

TEST_F(ContentRecords, UnknownRecordMembersAreNamedAndTheRestLoads) {
    content.Write("resources/Bad.json", R"({"$data": {"type": "PanelTable", "fields": {
        "rows": [{"id": "A", "colour": 3}, {"id": "B"}]}}})");
    auto* table = Resources::Load<PanelTable>("Bad");
    ASSERT_NE(table, nullptr);
    // Stops the test when nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(Errors().empty());
    // The pointer goes through the list index to the member itself, so the author of a long table
    // can find the row.
    EXPECT_NE(Errors().front().find("/rows/0/colour"), std::string::npos) << Errors().front();
    EXPECT_NE(Errors().front().find("PanelRow has no field colour"), std::string::npos) << Errors().front();
}

TEST_F(ContentRecords, ColourAndPlaneFieldsReadFromArrays) {
    // The tint has three numbers and the flash four, to cover both forms of a colour.
    content.Write("resources/Badge.json", R"({"$template": {"name": "Badge", "components": [{"type": "Badge",
        "fields": {"tint": [1, 0.5, 0], "flash": [0, 0, 1, 0.25], "pivot": [0.5, 1],
                   "margins": [1, 2, 3, 4], "area": [10, 20, 30, 40]}}]}})");
    // A failed load passes null on to Instantiate, which returns null, so the check below catches
    // both failures.
    GameObject* go = Instantiate(Resources::Load<ObjectTemplate>("Badge"));
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    auto* b = go->GetComponent<Badge>();
    // With three numbers alpha becomes 1, so [1, 0.5, 0] reads as opaque.
    EXPECT_EQ(b->tint, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(b->flash, Color(0, 0, 1, 0.25f));
    EXPECT_EQ(b->pivot, Vector2(0.5f, 1));
    EXPECT_EQ(b->margins, Vector4(1, 2, 3, 4));
    EXPECT_EQ(b->area, Rect(10, 20, 30, 40));

    // Copies the live object, not the template, so the value must also survive the
    // object-to-object path.
    GameObject* copy = Instantiate(go);
    EXPECT_EQ(copy->GetComponent<Badge>()->area, Rect(10, 20, 30, 40));
}

}  // namespace
}  // namespace engine::content_tests

#include "platform/core/SceneEvent.h"

namespace engine::content_tests {
namespace {

struct Lamp : Behaviour {
    SceneEvent onSwitch;
    // Not registered as a field, so a copy starts again from 0. The last checks of the test count
    // on this.
    int level = 0;
    std::string label;
    void Brighten() { ++level; }
    void SetLabel(const std::string& s) { label = s; }
};

TEST_F(ContentRecords, EventsBoundInContentCallTheirMethodsThenCodeListeners) {
    // The type must be known before the template is loaded. Methods are registered by name too,
    // because bound calls look them up by that name.
    world.engine().types().Type<Lamp>("Lamp")
        .Base<Behaviour>()
        .Field("onSwitch", &Lamp::onSwitch)
        .Method("Brighten", &Lamp::Brighten)
        .Method("SetLabel", &Lamp::SetLabel);
    // All three calls target the component that holds the event. "Explode" is left unregistered on
    // purpose.
    content.Write("resources/Lamp.json", R"({"$template": {"name": "Lamp", "components": [
        {"type": "Lamp", "id": "lamp", "fields": {"onSwitch": {"calls": [
            {"target": {"ref": "lamp"}, "method": "Brighten"},
            {"target": {"ref": "lamp"}, "method": "SetLabel", "argument": "String", "stringArgument": "on"},
            {"target": {"ref": "lamp"}, "method": "Explode"}]}}}]}})");
    GameObject* go = Instantiate(Resources::Load<ObjectTemplate>("Lamp"));
    ASSERT_NE(go, nullptr);
    // The unknown method is no load error; it is reported when the event is invoked.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    auto* lamp = go->GetComponent<Lamp>();
    std::vector<std::string> order;
    // Records the level it sees, which reveals the order. Run before the bound calls it would note
    // level 0; run after Brighten it notes 1.
    lamp->onSwitch.AddListener([&] { order.push_back("code saw level " + std::to_string(lamp->level)); });
    lamp->onSwitch.Invoke();
    EXPECT_EQ(lamp->level, 1);
    EXPECT_EQ(lamp->label, "on");
    EXPECT_EQ(order, (std::vector<std::string>{"code saw level 1"}));
    // The line appears although the two calls before it did their work, so a missing method does
    // not undo them.
    EXPECT_TRUE(world.log().Contains("has no method Explode", LogType::Error));

    GameObject* copy = Instantiate(go);  // a copy keeps the bound calls, not code's listeners
    // All three calls are copied, the one without a method included.
    EXPECT_EQ(copy->GetComponent<Lamp>()->onSwitch.calls.size(), 3u);
    EXPECT_EQ(copy->GetComponent<Lamp>()->onSwitch.listenerCount(), 0u);
    // Bound calls that pointed inside the copied tree point at the copy.
    EXPECT_EQ(copy->GetComponent<Lamp>()->onSwitch.calls[0].target.get(), copy->GetComponent<Lamp>());
    // The copy's level goes from 0 to 1. Had the call still aimed at the original, that one would
    // now stand at 2 and the copy at 0.
    copy->GetComponent<Lamp>()->onSwitch.Invoke();
    EXPECT_EQ(copy->GetComponent<Lamp>()->level, 1);  // the copy brightened, not the original
    EXPECT_EQ(lamp->level, 1);
}

}  // namespace
}  // namespace engine::content_tests

namespace engine::content_tests {
namespace {

struct Switch : Behaviour {
    SceneEventOf<bool> onChanged;
    std::vector<std::string> seen;
    // Both methods note their name and the value received, so one list shows order and argument
    // together.
    void OnSound(bool on) { seen.push_back(on ? "sound on" : "sound off"); }
    void Fixed(bool on) { seen.push_back(on ? "fixed on" : "fixed off"); }
};

TEST_F(ContentRecords, EventsRaisedWithAValueHandItToDynamicCalls) {
    world.engine().types().Type<Switch>("Switch")
        .Base<Behaviour>()
        .Field("onChanged", &Switch::onChanged)
        .Method("OnSound", &Switch::OnSound)
        .Method("Fixed", &Switch::Fixed);
    // The type text spells the bool argument as System.Boolean, so it is not the C++ name.
    EXPECT_EQ(world.engine().types().Of<Switch>()->FindField("onChanged")->typeText, "SceneEvent<System.Boolean>");
    // A "Dynamic" call receives the value the event is raised with. A "Bool" call receives the
    // boolArgument stored beside it, whatever was raised.
    content.Write("resources/Switch.json", R"({"$template": {"name": "Switch", "components": [
        {"type": "Switch", "id": "s", "fields": {"onChanged": {"calls": [
            {"target": {"ref": "s"}, "method": "OnSound", "argument": "Dynamic"},
            {"target": {"ref": "s"}, "method": "Fixed", "argument": "Bool", "boolArgument": true}]}}}]}})");
    GameObject* go = Instantiate(Resources::Load<ObjectTemplate>("Switch"));
    ASSERT_NE(go, nullptr);
    auto* sw = go->GetComponent<Switch>();
    // Starts as true so that a listener that was not called would fail the check for false.
    bool heard = true;
    sw->onChanged.AddListener([&](bool v) { heard = v; });
    // Raises the opposite of the stored argument. OnSound must therefore see false and Fixed must
    // see true; with equal values a mix-up would go unnoticed.
    sw->onChanged.Invoke(false);
    EXPECT_EQ(sw->seen, (std::vector<std::string>{"sound off", "fixed on"}));
    EXPECT_FALSE(heard);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace engine::content_tests
