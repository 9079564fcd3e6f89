/*
 * Checks what a copy made by Instantiate refers to, where it is placed and when Awake runs. Each
 * test starts with a "Bus" template loaded into a fresh world, and some build live objects by hand
 * instead. Through both routes, references into the copied tree must point at the new tree.
 * References to resources or to objects outside stay as they are. Awake must see the finished
 * references.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"

namespace engine::content_tests {
namespace {

class Instantiating : public ContentTest {
protected:
    void SetUp() override {
        content.Write("resources/notes.txt", "n");
        // Id 1 is the bus, 2 its Car component and 3 the child. The car refers to all three, so
        // each reference has a counterpart inside every copy.
        content.Write("resources/Bus.json", R"({"$template": {"name": "Bus", "id": 1,
            "transform": {"position": [0, 0, 5]},
            "components": [{"type": "Game.Car", "id": 2, "fields": {
                "driver": {"ref": 3}, "buddy": {"ref": 2}, "seat": {"ref": 1}, "notes": {"resource": "notes"},
                "wheels": [{"ref": 3}, {"ref": 1}]}}],
            "children": [{"name": "Driver", "id": 3}]}})");
        bus = Resources::Load<ObjectTemplate>("Bus");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // bus without a check.
        ASSERT_NE(bus, nullptr);
    }
    ObjectTemplate* bus = nullptr;
};

TEST_F(Instantiating, TemplateCopiesReferToThemselvesAndShareResources) {
    GameObject* a = Instantiate(bus);
    GameObject* b = Instantiate(bus);
    ASSERT_TRUE(a && b);
    // With two copies, a reference left on the template or taken from the first copy fails for at
    // least one of them.
    for (GameObject* copy : {a, b}) {
        auto* car = copy->GetComponent<Car>();
        GameObject* driver = copy->transform()->Find("Driver")->gameObject();
        EXPECT_EQ(car->driver.get(), driver);
        EXPECT_EQ(car->buddy.get(), car);
        EXPECT_EQ(car->seat.get(), copy->transform());
        EXPECT_EQ(car->wheels[0].get(), driver);
        EXPECT_EQ(car->wheels[1].get(), copy);
        EXPECT_EQ(car->notes.get(), Resources::Load<TextAsset>("notes"));
        // Awake ran inside the call, with the references already in place.
        EXPECT_EQ(car->awakeCount, 1);
        EXPECT_EQ(car->driverAtAwake, driver);
    }
    // Looks at entries of every kind, so a warning would fail it too.
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(Instantiating, LiveCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    // Not a child of the truck, so a copy has no counterpart for it.
    GameObject* outside = world.Create("Depot");
    GameObject* truck = world.Create("Truck");
    GameObject* cab = world.Create("Cab");
    cab->transform()->SetParent(truck->transform(), false);
    cab->SetActive(false);
    auto* car = truck->AddComponent<Car>();
    car->speed = 7.5f;
    car->model = "Tipper";
    car->paint = Paint::Blue;
    car->gears = {4, 5};
    car->driver = cab;
    car->buddy = car;
    car->seat = outside->transform();
    // One target inside the tree and one outside in the same list, so the remapping must decide
    // for each element.
    car->wheels = {Ref<GameObject>(cab), Ref<GameObject>(outside)};
    auto* sign = truck->AddComponent<Sign>();
    sign->text = "slow";
    sign->set_enabled(false);

    GameObject* copy = Instantiate(truck, Vector3(10, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Truck(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0));
    GameObject* copiedCab = copy->transform()->Find("Cab")->gameObject();
    // Without this, the checks against copiedCab could pass with the original cab.
    ASSERT_NE(copiedCab, cab);
    EXPECT_FALSE(copiedCab->activeSelf());

    auto* c = copy->GetComponent<Car>();
    EXPECT_FLOAT_EQ(c->speed, 7.5f);
    EXPECT_EQ(c->model, "Tipper");
    EXPECT_EQ(c->paint, Paint::Blue);
    EXPECT_EQ(c->gears, (std::vector<int>{4, 5}));
    EXPECT_EQ(c->driver.get(), copiedCab);
    EXPECT_EQ(c->buddy.get(), c);
    EXPECT_EQ(c->seat.get(), outside->transform());
    EXPECT_EQ(c->wheels[0].get(), copiedCab);
    EXPECT_EQ(c->wheels[1].get(), outside);
    EXPECT_EQ(c->awakeCount, 1);
    // Had Awake run before the remapping, it would have recorded the original cab or nothing.
    EXPECT_EQ(c->driverAtAwake, copiedCab);
    EXPECT_EQ(copy->GetComponent<Sign>()->text, "slow");
    EXPECT_FALSE(copy->GetComponent<Sign>()->enabled());
    // The original is untouched.
    EXPECT_EQ(car->driver.get(), cab);
    EXPECT_EQ(car->buddy.get(), car);
}

TEST_F(Instantiating, ComponentCopyReturnsTheSameComponentOfTheCopy) {
    GameObject* truck = world.Create("Truck");
    // Put on before the Car, so the copied component is not simply the first one on the object.
    truck->AddComponent<Sign>();
    auto* car = truck->AddComponent<Car>();
    Car* copy = Instantiate(car);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, car);
    // Copying a component clones its whole object; the result is the Car on that clone.
    EXPECT_EQ(copy->gameObject()->name(), "Truck(Clone)");
}

TEST_F(Instantiating, PlacementUnderAParent) {
    GameObject* parent = world.Create("Parent");
    parent->transform()->set_position(Vector3(100, 0, 0));
    GameObject* local = Instantiate(bus, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    // Without a given position the template's own applies, relative to the parent: (0, 0, 5)
    // locally, which is (100, 0, 5) in the world.
    EXPECT_EQ(local->transform()->localPosition(), Vector3(0, 0, 5));
    GameObject* placed = Instantiate(bus, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), parent->transform());
    // A given position is a world position even under a parent. With the parent at x = 100, the
    // local x works out at 1 - 100 = -99.
    EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(Instantiating, UnderAnInactiveParentAwakeWaitsForActivation) {
    GameObject* parent = world.Create("Parent");
    parent->SetActive(false);
    GameObject* copy = Instantiate(bus, parent->transform());
    auto* car = copy->GetComponent<Car>();
    // The fields are already filled, but the object is inactive through its parent, so Awake has
    // not run.
    EXPECT_EQ(car->awakeCount, 0);
    parent->SetActive(true);
    EXPECT_EQ(car->awakeCount, 1);
}

TEST_F(Instantiating, NothingOrDestroyedIsAnErrorLine) {
    // Instantiate is overloaded on pointer types, so the cast chooses the template overload for
    // null.
    EXPECT_EQ(Instantiate(static_cast<const ObjectTemplate*>(nullptr)), nullptr);
    GameObject* gone = world.Create("Gone");
    Object::DestroyImmediate(gone);
    // The destroyed object is still passed by its old pointer; the call must notice its state and
    // return null.
    EXPECT_EQ(Instantiate(gone), nullptr);
    EXPECT_EQ(world.log().Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace engine::content_tests
