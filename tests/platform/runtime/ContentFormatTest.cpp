/*
 * Checks how JSON content turns into live objects, and what the log says when the JSON is wrong.
 * Tests write a file under resources, load it as a template, instantiate it and compare the
 * components with the text. The fault tests expect the error line to name the file and the place,
 * while the sound parts of the file still load. Malformed or too deeply nested text is refused as
 * a whole, and the nesting test also bounds the memory used on Linux.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ContentFixture.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"

namespace engine::content_tests {
namespace {

using ::testing::HasSubstr;

class ContentFormat : public ContentTest {
protected:
    GameObject* Spawn(const std::string& path) {
        auto* t = Resources::Load<ObjectTemplate>(path);
        // A failed load stops here, since instantiating null would log a second error and upset
        // the tests that count lines.
        return t ? Instantiate(t) : nullptr;
    }
};

TEST_F(ContentFormat, EveryFieldShapeAndObjectSettingIsApplied) {
    content.Write("resources/notes.txt", "hello");
    content.Write("resources/Trailer.json", R"({"$template": {"name": "Trailer"}})");
    // Ids are shared by objects and components: "car" and "seat" name objects, "brain" a
    // component. The references to "seat" stand before the child that carries the id, so they must
    // resolve after the whole tree is read.
    content.Write("resources/Car.json", R"({"$template": {
        "name": "Car", "tag": "Player", "layer": 8, "id": "car",
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Game.Car", "id": "brain", "fields": {
            "speed": 2.5, "gear": -3, "mileage": 9000000000, "fuel": 0.125, "lights": true,
            "model": "Bus", "paint": "Gold", "offset": [0, 0.5, -1], "tilt": [0, 0, 0.7071068, 0.7071068],
            "gears": [1, 2, 3], "names": ["a", "b"],
            "seat": {"ref": "seat"}, "driver": {"ref": "seat"}, "buddy": {"ref": "brain"},
            "wheels": [{"ref": "seat"}, null, {"ref": "car"}],
            "notes": {"resource": "notes"}, "trailer": {"resource": "Trailer"}}},
          {"type": "Game.Sign", "enabled": false}],
        "children": [{"name": "Seat", "id": "seat", "active": false}]
    }})");

    GameObject* car = Spawn("Car");
    ASSERT_NE(car, nullptr);
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(car->name(), "Car(Clone)");
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_EQ(car->layer(), 8);
    EXPECT_EQ(car->transform()->localPosition(), Vector3(1, 2, 3));
    // The angle passes through a quaternion and back, hence the tolerance.
    EXPECT_NEAR(car->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(car->transform()->localScale(), Vector3(2, 2, 2));

    auto* c = car->GetComponent<Car>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->speed, 2.5f);
    EXPECT_EQ(c->gear, -3);
    // Above the 32-bit range, so a reader that went through int would lose the value.
    EXPECT_EQ(c->mileage, 9000000000);
    EXPECT_DOUBLE_EQ(c->fuel, 0.125);
    EXPECT_TRUE(c->lights);
    EXPECT_EQ(c->model, "Bus");
    EXPECT_EQ(c->paint, Paint::Gold);
    EXPECT_EQ(c->offset, Vector3(0, 0.5f, -1));
    // Content gives x, y, z, w. Half of 90 degrees is 45, whose sine and cosine are both
    // 0.7071068, here on z and w.
    EXPECT_EQ(c->tilt, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(c->gears, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c->names, (std::vector<std::string>{"a", "b"}));

    GameObject* seat = car->transform()->Find("Seat")->gameObject();
    EXPECT_FALSE(seat->activeSelf());
    EXPECT_EQ(c->seat.get(), seat->transform());  // an object id fills a Transform field
    EXPECT_EQ(c->driver.get(), seat);
    EXPECT_EQ(c->buddy.get(), c);
    ASSERT_EQ(c->wheels.size(), 3u);
    EXPECT_EQ(c->wheels[0].get(), seat);
    // A null entry keeps its slot, so the car is still found at index 2.
    EXPECT_EQ(c->wheels[1].get(), nullptr);
    EXPECT_EQ(c->wheels[2].get(), car);
    ASSERT_TRUE(c->notes);
    EXPECT_EQ(c->notes->text(), "hello");
    ASSERT_TRUE(c->trailer);
    EXPECT_EQ(c->trailer->rootName(), "Trailer");
    EXPECT_FALSE(car->GetComponent<Sign>()->enabled());
}

// Each fault is one error line naming the file and the JSON pointer; the rest still loads.
TEST_F(ContentFormat, FaultsNameTheFileAndPlaceAndTheRestLoads) {
    struct Case {
        const char* fields;
        // The JSON pointer expected after the file name; an empty string skips that check.
        const char* place;
        const char* words;
    };
    // The gear value 3000000000 is whole but above the int maximum of 2147483647, so it fails on
    // range and not on kind. A fault inside a list points at the element, as in gears/1.
    const Case cases[] = {
        {R"("speed": "fast")", "/$template/components/0/fields/speed", "expects a number"},
        {R"("gear": 2.5)", "/$template/components/0/fields/gear", "expects a whole number"},
        {R"("gear": 3000000000)", "/$template/components/0/fields/gear", "does not fit"},
        {R"("paint": "Green")", "/$template/components/0/fields/paint", "not a member of Paint"},
        {R"("offset": [1, 2])", "/$template/components/0/fields/offset", "array of 3 numbers"},
        {R"("gears": [1, "x"])", "/$template/components/0/fields/gears/1", "expects a whole number"},
        {R"("horn": 1)", "/$template/components/0/fields/horn", "no field \"horn\""},
        {R"("driver": {"ref": 77})", "/$template/components/0/fields/driver", "unresolved reference to id 77"},
        {R"("driver": {"resource": "Nowhere"})", "", "no resource \"Nowhere\""},
        {R"("driver": "Seat")", "/$template/components/0/fields/driver", "{\"ref\": ID}"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Drops the lines of the case before, so the count of one below belongs to this case.
        world.log().Clear();
        // Loaded assets are cached by path, so each case needs a name of its own.
        std::string name = "Faulty" + std::to_string(n++);
        // The fault comes before "model" in the same component and before a second component. Both
        // must survive, which shows that reading goes on past the fault.
        content.Write("resources/" + name + ".json",
                      std::string(R"({"$template": {"name": "Car", "components": [{"type": "Game.Car", "fields": {)") +
                          c.fields + R"(, "model": "Kept"}}, {"type": "Game.Sign"}]}})");
        GameObject* go = Spawn(name);
        ASSERT_NE(go, nullptr);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_THAT(Errors()[0], HasSubstr(c.words));
        if (*c.place) {
            EXPECT_THAT(Errors()[0], HasSubstr(name + ".json: " + c.place));
        }
        EXPECT_EQ(go->GetComponent<Car>()->model, "Kept");
        EXPECT_NE(go->GetComponent<Sign>(), nullptr);
    }
}

TEST_F(ContentFormat, UnknownComponentTypeIsSkippedWithAnErrorLine) {
    content.Write("resources/Odd.json", R"({"$template": {"name": "Odd", "components": [
        {"type": "Game.Rocket", "id": 5}, {"type": "Game.Car", "fields": {"driver": {"ref": 5}, "model": "x"}}]}})");
    GameObject* go = Spawn("Odd");
    ASSERT_NE(go, nullptr);
    auto errors = Errors();
    // At least one, not exactly one: the car's reference to id 5, the skipped component, may bring
    // a line of its own. The type error must come first.
    ASSERT_GE(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Odd.json: /$template/components/0/type: unknown component type \"Game.Rocket\""));
    EXPECT_EQ(go->GetComponent<Car>()->model, "x");
    EXPECT_FALSE(go->GetComponent<Car>()->driver);
}

TEST_F(ContentFormat, MalformedJsonNamesTheFileLineAndColumnAndGivesNothing) {
    content.Write("resources/Broken.json", "{\"$template\": {\n  \"name\": \"Car\",,\n}}");
    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Broken.json: malformed JSON at line 2, column 17"));
}

// Peak resident memory since the mark, from the kernel's high-water mark (reset by the mark).
class PeakMemory {
public:
    // The temporary stream closes at the end of the first initialiser, so the mark is reset before
    // VmRSS is read.
    PeakMemory() : ok_(static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5")), start_(Read("VmRSS:")) {}
    bool ok() const { return ok_ && start_ > 0; }
    // In kB, and meaningful only when ok() is true.
    long grownKb() const { return Read("VmHWM:") - start_; }

private:
    static long Read(const std::string& key) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
        return -1;
    }
    // Must stay declared before start_, because members are initialised in declaration order and
    // the reset has to precede the reading.
    bool ok_;
    long start_;
};

// Builds a chain of objects, each the single child of the one before. Nested(1) gives
// {"$template": {"name": "n", "children": []}}. Each object adds two JSON levels, itself and its
// array, on top of the outer one. At least one level is needed for valid JSON.
std::string Nested(int levels) {
    std::string text = "{\"$template\": ";
    for (int i = 0; i < levels; ++i) text += "{\"name\": \"n\", \"children\": [";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
}

TEST_F(ContentFormat, DeepNestingIsRefusedWithOneLineInBoundedMemory) {
    content.Write("resources/Deep.json", Nested(10000));
    content.Write("resources/Deeper.json", Nested(20000));
    // 100 objects open 1 + 2 * 100 = 201 levels, within the limit of 256.
    content.Write("resources/Tall.json", Nested(100));
    // Marked after the files are written, so building the large texts does not count as growth.
    PeakMemory peak;
    EXPECT_EQ(Resources::Load("Deep"), nullptr);
    if (peak.ok()) EXPECT_LT(peak.grownKb(), 64 * 1024);
    EXPECT_EQ(Resources::Load("Deeper"), nullptr);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The children array of the 128th object opens level 257: a 14-byte head, 27 bytes an object.
    EXPECT_THAT(errors[0], HasSubstr("Deep.json: objects nested deeper than 256 levels at line 1, column 3470; "
                                     "the file is not read"));
    EXPECT_THAT(errors[1], HasSubstr("Deeper.json: objects nested deeper than 256 levels"));

    GameObject* tall = Spawn("Tall");
    ASSERT_NE(tall, nullptr);
    int depth = 0;
    for (Transform* t = tall->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    // 100 objects in a chain have 99 steps from the root to the last.
    EXPECT_EQ(depth, 99);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(ContentFormat, WrongShapesAreErrorsNotCrashes) {
    const char* docs[] = {
        R"({"$template": 5})",
        R"({"$template": {"children": 3, "components": [7, {"fields": {}}], "transform": [1], "layer": 40}})",
        R"({"$data": {"fields": {}}})",
        R"({"$data": {"type": "Game.Car"}})",
    };
    int n = 0;
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        world.log().Clear();
        std::string name = "Shape" + std::to_string(n++);
        content.Write("resources/" + name + ".json", doc);
        Object* asset = Resources::Load(name);
        // The cast gives null for a refused document as well as for another asset type, so a
        // template alone is instantiated. The checks below hold for either outcome: some error was
        // logged, and each one names the file.
        if (auto* t = dynamic_cast<ObjectTemplate*>(asset)) Instantiate(t);
        EXPECT_FALSE(Errors().empty());
        for (const auto& e : Errors()) EXPECT_THAT(e, HasSubstr(name + ".json"));
    }
}

}  // namespace
}  // namespace engine::content_tests
