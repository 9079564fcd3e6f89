/*
 * Checks which transform changes reach a listener attached to the innermost object of a small
 * hierarchy. Each test passes a change to Tells, which clears the counter, applies the change and
 * reports whether the listener was called. Changes to the seat or its ancestors must arrive, and
 * those to objects outside that chain must not. Changes made within one test build on each other,
 * so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TransformListener.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

struct Heard final : TransformListener {
    int times = 0;
    void OnTransformChanged(const Transform&) override { ++times; }
};

// car > cab > seat, and a separate trailer; a listener on the seat.
class TransformListening : public ::testing::Test {
public:
    // Must stay ahead of the object pointers: members are initialized in declaration order, and
    // their initializers call world.Create.
    testing::World world;
    GameObject* car = world.Create("car");
    GameObject* cab = world.Create("cab");
    GameObject* seat = world.Create("seat");
    GameObject* trailer = world.Create("trailer");
    Heard heard;

    TransformListening() {
        cab->transform()->SetParent(car->transform());
        seat->transform()->SetParent(cab->transform());
        seat->transform()->AddListener(&heard);
    }
    // Whether `change` reaches the seat's listener.
    bool Tells(void (*change)(TransformListening&)) {
        // Drops the calls counted for earlier changes, which would otherwise make this one look
        // heard.
        heard.times = 0;
        change(*this);
        // Any count above zero passes, so a single change may notify more than once.
        return heard.times > 0;
    }
};

TEST_F(TransformListening, EveryChangeOfTheTransformOrItsParentsTellsAndNothingElseDoes) {
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas without captures, so each one reaches the
        // objects through the fixture it is given.
        void (*change)(TransformListening&);
        bool tells;
    };
    // Setting the same value again still notifies, so a listener cannot take a call as proof that
    // anything moved.
    const Case cases[] = {
        {"own local position", [](TransformListening& t) { t.seat->transform()->set_localPosition({1, 0, 0}); }, true},
        {"own world rotation", [](TransformListening& t) { t.seat->transform()->set_rotation(Quaternion::Euler({0, 30, 0})); }, true},
        {"own rotate in place", [](TransformListening& t) { t.seat->transform()->Rotate({0, 10, 0}); }, true},
        {"parent's scale", [](TransformListening& t) { t.cab->transform()->set_localScale({2, 2, 2}); }, true},
        {"root's position", [](TransformListening& t) { t.car->transform()->set_position({0, 0, 5}); }, true},
        {"root's euler angles", [](TransformListening& t) { t.car->transform()->set_localEulerAngles({0, 90, 0}); }, true},
        {"the same value again", [](TransformListening& t) { t.car->transform()->set_position(t.car->transform()->position()); }, true},
        {"an unrelated object", [](TransformListening& t) { t.trailer->transform()->set_position({3, 0, 0}); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Tells(c.change), c.tells) << c.what;
}

TEST_F(TransformListening, ReparentingTellsAndTheOldParentsStopTelling) {
    // Only the cab is moved; the seat stays under it and must still hear of the change above it.
    EXPECT_TRUE(Tells([](TransformListening& t) { t.cab->transform()->SetParent(t.trailer->transform(), false); }));
    EXPECT_FALSE(Tells([](TransformListening& t) { t.car->transform()->set_position({9, 0, 0}); }))
        << "the car no longer carries the seat";
    EXPECT_TRUE(Tells([](TransformListening& t) { t.trailer->transform()->set_position({9, 0, 0}); }));
    seat->transform()->RemoveListener(&heard);
    EXPECT_FALSE(Tells([](TransformListening& t) { t.trailer->transform()->set_position({1, 0, 0}); }));
}

TEST_F(TransformListening, AReplacedTransformKeepsItsListeners) {
    // The content loader swaps in a transform of another kind after the object exists.
    EXPECT_TRUE(Tells([](TransformListening& t) { t.seat->ReplaceTransform(std::make_unique<Transform>()); }));
    // The car is two levels up, so hearing it shows that the new transform also took over the old
    // one's place under the cab.
    EXPECT_TRUE(Tells([](TransformListening& t) { t.car->transform()->set_position({2, 0, 0}); }));
    // transform() is asked again after the swap, so the removal goes to the replacement.
    seat->transform()->RemoveListener(&heard);
    EXPECT_FALSE(Tells([](TransformListening& t) { t.car->transform()->set_position({3, 0, 0}); }));
}

}  // namespace
}  // namespace engine
