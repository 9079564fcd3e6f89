/*
 * Checks the object and list helpers: cleaning and sorting lists of Refs, finding components by
 * type name, layer masks and deferred destruction. The fixture owns a world and registers two
 * small component types in it, because the lookups go by registered name. Destruction waits for
 * the end of the frame, so the tests step the world once between Destroy and any check that an
 * object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/testing/World.h"
#include "shell/ExtensityMethod.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

struct Marker : engine::Behaviour {};
// Derives from Marker so that a lookup by the base's name can be seen to find it.
struct Beacon : Marker {};

class Extensity : public ::testing::Test {
protected:
    // The lookups take a type name as text, so both types need an entry here. The Base link is
    // what makes a Beacon count as a Marker.
    void SetUp() override {
        auto& types = world.engine().types();
        types.Type<Marker>("Marker").Base<engine::Behaviour>();
        types.Type<Beacon>("Beacon").Base<Marker>();
    }

    // The false keeps the child's local values instead of its place in the world.
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = world.Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    // A component's name is that of its object, so the result shows which objects were hit and in
    // what order.
    static std::vector<std::string> Names(const std::vector<engine::Component*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->name());
        return out;
    }

    engine::testing::World world;
};

TEST_F(Extensity, ClearNullItemDropsNothingAndDestroyedKeepingOrder) {
    std::vector<Ref<GameObject>> list;
    for (const char* name : {"a", "b", "c", "d", "e"}) list.emplace_back(world.Create(name));
    // Two neighbours die, so a removal loop that skips the entry after an erased one would leave
    // "c" behind.
    engine::Object::Destroy(list[1].get());
    engine::Object::Destroy(list[2].get());
    world.Step(1);
    // A Ref that was empty from the start has to go as well as those whose object died.
    list.insert(list.begin(), nullptr);

    ExtensityMethod::ClearNullItem(list);

    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name(), "a");
    EXPECT_EQ(list[1]->name(), "d");
    EXPECT_EQ(list[2]->name(), "e");
}

// A raw pointer kept in a list outlives its object by a frame and is then read after it was
// freed; the list operations take only Refs, which read as nothing once the object is gone.
template <class List>
concept Cleanable = requires(List& l) { ExtensityMethod::ClearNullItem(l); };
template <class List>
concept Sortable = requires(List& l) { ExtensityMethod::SortByName(l, true); };
// Checked by the compiler: if an overload for raw pointers were added, this file would no longer
// build.
static_assert(Cleanable<std::vector<Ref<GameObject>>> && Sortable<std::vector<Ref<GameObject>>>);
static_assert(!Cleanable<std::vector<GameObject*>> && !Sortable<std::vector<GameObject*>>);
static_assert(!Cleanable<std::vector<Marker*>> && !Sortable<std::vector<const Marker*>>);

TEST_F(Extensity, ListsOfRefsAreCleanedAndSortedAFrameAfterADestruction) {
    std::vector<Ref<Marker>> list;
    for (const char* name : {"b", "gone", "a"}) list.emplace_back(world.Create(name)->AddComponent<Marker>());
    engine::Object::Destroy(list[1]->gameObject());
    world.Step(1);
    ExtensityMethod::SortByName(list, false);  // the dead entry sorts as an empty name
    // Ascending order puts the empty name ahead of "a" and "b", so the dead entry must be first.
    EXPECT_FALSE(list[0]);
    ExtensityMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name(), "a");
    EXPECT_EQ(list[1]->name(), "b");
}

TEST_F(Extensity, ClearListItemGameObjectDestroysEachObjectAtFrameEnd) {
    Ref<GameObject> a(world.Create("a"));
    Ref<GameObject> b(world.Create("b"));
    // Three entries, the middle one empty. The call drops that one and leaves the two live ones,
    // hence the size of 2 below.
    std::vector<Ref<Marker>> list{a->AddComponent<Marker>(), nullptr, b->AddComponent<Marker>()};

    ExtensityMethod::ClearListItemGameObject(list);
    EXPECT_EQ(list.size(), 2u) << "destruction is deferred, so the entries stay until a later clean";
    EXPECT_TRUE(a && b);

    world.Step(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(Extensity, SortByNameFoldsCaseFirstThenOrdinalBothWays) {
    struct Case {
        bool decrease;
        std::vector<std::string> expected;
    };
    // "A" and "a" are equal once case is folded, so the ordinal comparison decides, and 'A' (65)
    // comes before 'a' (97). The decreasing order is the exact reverse, ties included.
    for (const Case& c : {Case{false, {"A", "a", "B", "c"}}, Case{true, {"c", "B", "a", "A"}}}) {
        std::vector<Ref<GameObject>> list;
        for (const char* name : {"c", "a", "B", "A"}) list.emplace_back(world.Create(name));
        ExtensityMethod::SortByName(list, c.decrease);
        std::vector<std::string> names;
        for (const auto& go : list) names.push_back(go->name());
        EXPECT_EQ(names, c.expected) << "decrease=" << c.decrease;
    }
    // Folded, these are "ab" and "abc". A plain ordinal comparison would put "AbC" first, since
    // 'A' is below 'a'.
    EXPECT_LT(ExtensityMethod::CompareNames("ab", "AbC"), 0) << "a shorter prefix comes first";
}

TEST_F(Extensity, ComponentsByTypeNameInChildrenDepthFirstRootFirst) {
    GameObject* root = world.Create("root");
    root->AddComponent<Marker>();
    root->AddComponent<Marker>();  // each object gives at most one
    GameObject* hidden = Child(root, "hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    GameObject* plain = Child(root, "plain");
    GameObject* deep = Child(plain, "deep");
    deep->AddComponent<Beacon>();  // derived types count
    Child(root, "last")->AddComponent<Marker>();

    // The walk takes the root, skips the inactive "hidden", goes down through "plain" to "deep",
    // and only then reaches "last". With true, "hidden" appears in its place between root and
    // deep.
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(root, "Marker", false)),
              (std::vector<std::string>{"root", "deep", "last"}));
    EXPECT_EQ(Names(ExtensityMethod::GetComponentsInChildren(root, "Marker", true)),
              (std::vector<std::string>{"root", "hidden", "deep", "last"}));
    // "plain" has no Marker itself, so the search has to go down a level; it returns the derived
    // Beacon.
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(plain, "Marker", false), deep->GetComponent<Beacon>());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(plain, "Unknown", false), nullptr);

    // The inactive rule applies to the starting object too, not just to its children.
    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(hidden, "Marker", false).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(hidden, "Marker", false), nullptr);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(hidden, "Marker", true), hidden->GetComponent<Marker>());
}

TEST_F(Extensity, EmptyTypeNameIsAnErrorAndFindsNothing) {
    GameObject* root = world.Create("root");
    root->AddComponent<Marker>();

    EXPECT_TRUE(ExtensityMethod::GetComponentsInChildren(root, "", true).empty());
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "", true), nullptr);
    // One error for each of the two calls; the unknown type name in the test above is simply not
    // found.
    EXPECT_EQ(world.log().Messages(engine::LogType::Error), (std::vector<std::string>{"is NUll", "is NUll"}));
}

TEST_F(Extensity, IsInLayerMaskUsesAllThirtyTwoBits) {
    struct Case {
        int layer;
        uint32_t mask;
        bool expected;
    };
    // Layer 31 is the top bit, which is the sign bit in a signed int, so the masks are unsigned.
    // The last row sets every bit but 5 and asks about layer 5.
    GameObject* go = world.Create("car");
    for (const Case& c : {Case{31, 1u << 31, true}, Case{31, 0u, false}, Case{31, 0xFFFFFFFFu, true},
                          Case{0, 1u, true}, Case{5, ~(1u << 5), false}}) {
        go->set_layer(c.layer);
        EXPECT_EQ(ExtensityMethod::IsInLayerMask(go, c.mask), c.expected) << "layer " << c.layer << " mask " << c.mask;
    }
}

TEST_F(Extensity, DestroyObjectDefersAndRefusesNothing) {
    ExtensityMethod::DestroyObject(nullptr);
    EXPECT_TRUE(world.log().Contains("Destroy Target Object is NULL", engine::LogType::Error));

    Ref<GameObject> go(world.Create("crate"));
    ExtensityMethod::DestroyObject(go.get());
    // Still alive right after the call; the Ref reads as empty only once the frame has ended.
    EXPECT_TRUE(go);
    world.Step(1);
    EXPECT_FALSE(go);
}

}  // namespace
}  // namespace game
