/*
 * Checks that components can be inspected, edited, created and called by name, and that event
 * listeners stay connected for the right time. The fixture registers one enum and two component
 * types with the world's registry, and the reflection tests reach fields and methods through those
 * registrations. Failures there are reported twice, by a return value and by an error in the
 * world's log. The event tests need no registration and watch only which listeners still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// The values have a gap, so an entry's index cannot stand in for its value: Gift is at index 3 but
// has value 4.
enum class UnlockKind { None = 0, Coin = 1, WatchAd = 2, Gift = 4 };

// The fields cover the different kinds of value the registry must describe. The methods append to
// calls, which is not registered itself, so a test can see what ran, in what order and with which
// argument.
struct Vehicle : Behaviour {
    float topSpeed = 0;
    bool canControl = false;
    int gear = 0;
    std::string model;
    UnlockKind unlock = UnlockKind::None;
    Ref<Transform> seat;
    std::vector<int> gears;
    std::vector<std::string> calls;
    void Honk() { calls.push_back("Honk"); }
    void SetGear(int g) { calls.push_back("SetGear " + std::to_string(g)); }
    void Rename(const std::string& s) { calls.push_back("Rename " + s); }
};

struct Truck : Vehicle {
    float load = 0;
};

class Reflection : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& reg = world.engine().types();
        // The string is the name that field type texts will show, and it need not match the C++
        // name. The entries are given out of value order, while the enum test expects them back
        // sorted by value.
        reg.Enum<UnlockKind>("VexUnlockTypeDataKeys", {{"Gift", 4}, {"None", 0}, {"Coin", 1}, {"WatchAd", 2}});
        reg.Type<Vehicle>("Garage.Vehicle")
            .Base<Behaviour>()
            .Field("topSpeed", &Vehicle::topSpeed)
            .Field("canControl", &Vehicle::canControl)
            .Field("gear", &Vehicle::gear)
            .Field("model", &Vehicle::model)
            .Field("unlock", &Vehicle::unlock)
            .Field("seat", &Vehicle::seat)
            .Field("gears", &Vehicle::gears)
            .Method("Honk", &Vehicle::Honk)
            .Method("SetGear", &Vehicle::SetGear)
            .Method("Rename", &Vehicle::Rename);
        // Only load is registered here; the other fields and the methods reach Truck through its
        // base, Vehicle.
        reg.Type<Truck>("Garage.Truck").Base<Vehicle>().Field("load", &Truck::load);
    }
    testing::World world;
};

TEST_F(Reflection, FieldsCarryTheGamesTypeTextsInDeclarationOrder) {
    const TypeInfo* t = world.engine().types().Find("Garage.Truck");
    ASSERT_NE(t, nullptr);
    std::vector<std::string> texts;
    // AllFields gives the inherited fields first, so load comes last even though it is the type's
    // own.
    for (const FieldInfo* f : t->AllFields()) texts.push_back(f->name + ":" + f->typeText);
    EXPECT_EQ(texts, (std::vector<std::string>{"topSpeed:System.Single", "canControl:System.Boolean",
                                               "gear:System.Int32", "model:System.String",
                                               "unlock:VexUnlockTypeDataKeys", "seat:Transform",
                                               "gears:List<System.Int32>", "load:System.Single"}));
    EXPECT_TRUE(t->IsA("Garage.Vehicle"));
    EXPECT_TRUE(t->IsA("Behaviour"));
    EXPECT_FALSE(t->IsA("Transform"));
}

TEST_F(Reflection, EnumsListInValueOrderAndParseCaseSensitively) {
    const EnumInfo* e = world.engine().types().EnumOf<UnlockKind>();
    ASSERT_NE(e, nullptr);
    std::vector<std::string> names;
    for (auto& [n, v] : e->values) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"None", "Coin", "WatchAd", "Gift"}));
    EXPECT_EQ(e->Parse("Gift"), 4);
    // Parse returns an optional because 0 is a valid result, the value of None, and could not
    // signal a failure.
    EXPECT_FALSE(e->Parse("gift").has_value());
    EXPECT_EQ(e->NameOf(2), "WatchAd");
}

TEST_F(Reflection, SettingFieldsFromText) {
    Truck* truck = world.Create()->AddComponent<Truck>();
    const TypeInfo* t = world.engine().types().TypeOf(*truck);
    struct Case {
        const char* field;
        const char* text;
        bool ok;
        const char* readBack;
    } cases[] = {
        {"topSpeed", "2.5", true, "2.5"}, {"topSpeed", "fast", false, "2.5"},
        {"canControl", "True", true, "True"}, {"canControl", "0", true, "False"},
        {"gear", "-3", true, "-3"},       {"gear", "3.5", false, "-3"},
        {"unlock", "Coin", true, "Coin"}, {"unlock", "coin", false, "Coin"},
        {"model", "bus 1", true, "bus 1"}, {"load", "10", true, "10"},
    };
    // The rows run in order on one truck, so a rejected text must leave the earlier value in
    // place: gear is set to -3, refuses "3.5" and still reads -3.
    for (const Case& c : cases) {
        const FieldInfo* f = t->FindField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(f->SetFromText(*truck, c.text), c.ok) << c.field << "=" << c.text;
        EXPECT_EQ(f->GetText(*truck), c.readBack) << c.field << "=" << c.text;
    }
    EXPECT_EQ(truck->unlock, UnlockKind::Coin);
    // The three refused texts, "fast", "3.5" and "coin", log one error each.
    EXPECT_EQ(world.log().Count(LogType::Error), 3u);
}

TEST_F(Reflection, CreatesComponentsByNameAndFindsThemByBaseName) {
    GameObject* go = world.Create();
    Component* c = go->AddComponent("Garage.Truck");
    ASSERT_NE(dynamic_cast<Truck*>(c), nullptr);
    // Asking for the base name finds the derived component, and it is the same object, not a copy.
    EXPECT_EQ(go->GetComponent("Garage.Vehicle"), c);
    EXPECT_EQ(go->AddComponent("Garage.Nothing"), nullptr);
    EXPECT_TRUE(world.log().Contains("Garage.Nothing", LogType::Error));
}

TEST_F(Reflection, SendMessageCallsByNameWithOrWithoutAnArgument) {
    GameObject* root = world.Create("root");
    Vehicle* a = root->AddComponent<Vehicle>();
    GameObject* child = world.Create("child");
    child->transform()->SetParent(root->transform());
    Truck* b = child->AddComponent<Truck>();

    EXPECT_TRUE(root->SendMessage("SetGear", 3));
    EXPECT_TRUE(root->SendMessage("Rename", std::string("cab")));
    EXPECT_TRUE(root->SendMessage("Honk", 1));  // an argument to a method without one is ignored
    EXPECT_EQ(a->calls, (std::vector<std::string>{"SetGear 3", "Rename cab", "Honk"}));
    // SendMessage stays on its own object, so the truck on the child has heard nothing so far.
    EXPECT_TRUE(b->calls.empty());

    // BroadcastMessage also goes down to the children. The child's list holds just this one call,
    // which shows that the three messages above did not leak to it.
    root->BroadcastMessage("Honk");
    EXPECT_EQ(b->calls, (std::vector<std::string>{"Honk"}));

    // The empty braces pass no argument, and the final false turns off the error for a missing
    // receiver. The call still returns false, so a caller can tell that nothing ran.
    EXPECT_FALSE(root->SendMessage("Park", {}, false));
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
    EXPECT_FALSE(root->SendMessage("Park"));
    EXPECT_TRUE(world.log().Contains("Park has no receiver", LogType::Error));
    root->SendMessage("SetGear");  // needs its argument
    EXPECT_TRUE(world.log().Contains("needs an argument", LogType::Error));
}

TEST(Events, ListenersRunInOrderAndOwnedOnesDieWithTheirOwner) {
    testing::World world;
    Event<int> changed;
    std::vector<std::string> seen;
    GameObject* owner = world.Create();
    // The returned connection is dropped here and the listener stays, so a plain Connection does
    // not disconnect when it is destroyed.
    changed.AddListener([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Connection c = changed.AddListener([&](int v) { seen.push_back("b" + std::to_string(v)); });
    changed.AddListener(owner, [&](int v) { seen.push_back("owned" + std::to_string(v)); });
    changed.Invoke(1);
    c.Disconnect();
    // Destroying the owner is enough to end its listener; nobody disconnects it by hand. With b
    // disconnected above, the second Invoke adds only "a2".
    Object::DestroyImmediate(owner);
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "owned1", "a2"}));
    EXPECT_EQ(changed.listenerCount(), 1u);
}

TEST(Events, AScopedConnectionEndsWithItsHandleUnlessReleased) {
    Event<int> changed;
    int scoped = 0, released = 0, moved = 0;
    {
        ScopedConnection c = changed.AddListener([&](int) { ++scoped; });
        ScopedConnection keep = changed.AddListener([&](int) { ++released; });
        // Release gives up the handle without disconnecting, so this listener outlives the block
        // and counts both calls.
        keep.Release();
        ScopedConnection from = changed.AddListener([&](int) { ++moved; });
        // The connection moves to the new handle, which ends it at the closing brace; moved
        // therefore stays at 1 after the second Invoke.
        ScopedConnection to = std::move(from);
        changed.Invoke(1);
        EXPECT_EQ(moved, 1);  // the moved-from handle let go of nothing
    }
    changed.Invoke(2);
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(changed.listenerCount(), 1u);
}

}  // namespace
}  // namespace engine
