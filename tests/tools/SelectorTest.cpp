/*
 * Checks the search that fills a selector's result list, the conditions that thin it out by name,
 * tag, layer, component or transform, and the static helpers for editor scripts. A search walks
 * down from the roots and writes the list, which the conditions on the same host then cull in
 * place. Apart from the search test, the tests fill the list by hand. Culls add up, so a test
 * either fills the list again or goes on with what the last cull left.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/tools/ToolWorld.h"
#include "tools/selector/GameObjectSelector.h"
#include "tools/selector/SelectorComponentCondition.h"
#include "tools/selector/SelectorNameCondition.h"
#include "tools/selector/SelectorTagAndLayerCondition.h"
#include "tools/selector/SelectorTransformCondition.h"

namespace game::tools_tests {
namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

// The selector and its conditions sit on one host object, which is how Reset finds the selector.
class Selector : public ::testing::Test, protected ToolWorld {
protected:
    Selector() : host(Make("Tools")) { selector = host->AddComponent<GameObjectSelector>(); }
    template <class C>
    C* Condition() {
        C* c = host->AddComponent<C>();
        c->Reset();
        return c;
    }
    GameObject* host;
    GameObjectSelector* selector;
};

// Road holds A, which holds A1, and then B; each has a renderer, and Plain has none.
TEST_F(Selector, SearchesDepthFirstOncePerObjectAndLogsAMissingRoot) {
    GameObject* road = Make("Road");
    GameObject* a = Make("A", road);
    GameObject* a1 = Make("A1", a);
    GameObject* b = Make("B", road);
    Make("Plain", road);  // no renderer
    for (GameObject* go : {road, a, a1, b}) go->AddComponent<engine::MeshRenderer>();
    b->AddComponent<engine::MeshRenderer>();  // a second one on the same object is not collected
    // Inactive objects are included until the flag is turned off below, so B is still found in the
    // first search.
    b->SetActive(false);
    GameObject* dead = Make("Dead");

    // A is a root although it also lies below Road, and the root at index 1 is destroyed before
    // the search.
    selector->roots = {road->transform(), dead->transform(), a->transform()};
    engine::Object::DestroyImmediate(dead);
    // The objects carry a MeshRenderer, so the base type's name has to match it.
    selector->targetTypeName = "Renderer";  // derived types count
    selector->SearchType();
    // The inner root's objects come twice: once below the outer root, once from their own.
    EXPECT_EQ(Names(selector->results), (Strings{"Road", "A", "A1", "B", "A", "A1"}));
    EXPECT_TRUE(world.log().Contains("Null Root Item Elemnt At Index1", engine::LogType::Error));

    // Of equal entries the last one stays: A and A1 lose their first places, which leaves B ahead
    // of them.
    SelectorCondition::CullDuplicateItems(selector->results);
    EXPECT_EQ(Names(selector->results), (Strings{"Road", "B", "A", "A1"}));

    // The new search replaces the old results. B is left out as inactive, and A and A1 are back
    // twice.
    selector->includeInactive = false;
    selector->SearchType();
    EXPECT_EQ(Names(selector->results), (Strings{"Road", "A", "A1", "A", "A1"}));

    // The editor's reset adds the selector's own object to the roots it already has.
    selector->Reset();
    ASSERT_EQ(selector->roots.size(), 4u);
    EXPECT_EQ(selector->roots.back().get(), host->transform());
}

// Parent words are matched against the parent's name, self words against the object's own.
TEST_F(Selector, NamesAreUpperCasedSubstringsAndParentWordsSpareTopLevelObjects) {
    GameObject* main = Make("MainRoad");
    GameObject* trees = Make("Trees");
    GameObject* top = Make("StreetLamp01");
    GameObject* onRoad = Make("Kerb", main);
    GameObject* inTrees = Make("Oak", trees);
    auto* names = Condition<SelectorNameCondition>();
    ASSERT_EQ(names->targetSelector.get(), selector);
    // StreetLamp01 has no parent to judge and is spared. The null at the end must not stop the
    // pass.
    selector->results = {top->transform(), onRoad->transform(), inTrees->transform(), nullptr};

    // "road" fits Kerb through its parent MainRoad, as case is ignored; Oak's parent Trees does
    // not fit, so Oak goes.
    names->parentKeyWords = {"road"};
    names->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"StreetLamp01", "Kerb"}));

    names->parentKeyWords.clear();
    names->selfExpectWords = {""};  // an empty word matches every name
    names->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"StreetLamp01", "Kerb"}));

    // An empty word matches any name, so as an exception it would clear the list if it were not
    // skipped. "lamp" removes StreetLamp01.
    names->selfExceptWords = {"", "lamp"};  // the empty word is skipped
    names->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Kerb"}));
}

// Three objects differ in tag or layer: one is tagged "road", one is on layer 31 and one on layer
// 4.
TEST_F(Selector, TagsAreCaseSensitiveAndLayerMasksAreUnsigned) {
    GameObject* road = Make("road");
    road->set_tag("road");
    GameObject* top = Make("Top");
    top->set_layer(31);
    GameObject* plain = Make("Plain");
    plain->set_layer(4);
    auto* cond = Condition<SelectorTagAndLayerCondition>();
    // Refills the list with all three, so that one cull does not affect the next.
    auto all = [&] { selector->results = {road->transform(), top->transform(), plain->transform()}; };

    all();
    // "Road" does not match the tag "road", and the empty tag is skipped, so nothing is removed.
    cond->exceptTags = {"Road", ""};
    cond->CullResult();  // zero masks change nothing either
    EXPECT_EQ(Names(selector->results), (Strings{"road", "Top", "Plain"}));

    all();
    cond->exceptTags.clear();
    // Part of a tag is enough: "road" contains "oa".
    cond->expectTags = {"oa"};
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"road"}));

    all();
    cond->expectTags.clear();
    // Layer 31 is the sign bit of a 32-bit int, so its mask is negative; a check for masks above
    // zero would ignore it.
    cond->exceptLayers = INT_MIN;  // bit 31
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"road", "Plain"}));

    all();
    cond->exceptLayers = 0;
    // Bits 4 and 31 together keep Plain and Top. The object tagged "road" is on neither layer.
    cond->expectLayers = (1 << 4) | INT_MIN;
    cond->CullResult();
    EXPECT_EQ(Names(selector->results), (Strings{"Top", "Plain"}));
}

// The two objects differ in the collider alone, which is enough for the condition as Reset leaves
// it.
TEST_F(Selector, ComponentConditionKeepsCarriersOrTheRest) {
    GameObject* boxed = Make("Boxed");
    boxed->AddComponent<engine::BoxCollider>();
    GameObject* bare = Make("Bare");
    auto* cond = Condition<SelectorComponentCondition>();
    // Overwritten on purpose, so that the second Reset is seen to set the type again.
    selector->targetTypeName = "Renderer";
    cond->Reset();
    EXPECT_EQ(selector->targetTypeName, "Transform");
    // The flag turns the cull round: false keeps Bare, true keeps Boxed.
    for (bool expect : {false, true}) {
        selector->results = {boxed->transform(), bare->transform()};
        cond->expectComponent = expect;
        cond->CullResult();
        EXPECT_EQ(Names(selector->results), (Strings{expect ? "Boxed" : "Bare"}));
    }
}

// Covers the comparison itself, two culls that use it, and the entries that stop a cull.
TEST_F(Selector, TransformCullsCompareOneValueEach) {
    // Flag 0 keeps equal values, 1 keeps a above b, -1 keeps a below b, and other flags keep
    // nothing. Equality is exact, so 1.0001 is not 1.
    struct Case { float a, b; int flag; bool kept; } cases[] = {
        {1, 1, 0, true}, {1.0001f, 1, 0, false}, {2, 1, 1, true}, {1, 1, 1, false},
        {0, 1, -1, true}, {1, 1, -1, false}, {1, 1, 2, false}, {5, 1, -2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectorTransformCondition::CompareFloat(c.a, c.b, c.flag), c.kept) << c.a << " " << c.flag;

    GameObject* deep = Make("Deep");
    deep->transform()->set_localScale({1, 1, 2});
    GameObject* flat = Make("Flat");
    flat->transform()->set_localScale({2, 2, 1});
    auto* cond = Condition<SelectorTransformCondition>();
    // Keeps a z scale above 1. Flat is larger in x and y, so reading the wrong axis would keep
    // Flat instead of Deep.
    cond->flag = 1;
    cond->targetValue = 1;
    selector->results = {deep->transform(), flat->transform()};
    cond->CullTranformLocalScaleZ();
    EXPECT_EQ(Names(selector->results), (Strings{"Deep"}));

    // Rotations are read from the world rotation's angles, 0 to 360.
    flat->transform()->set_eulerAngles({0, -90, 0});
    selector->results = {deep->transform(), flat->transform()};
    // Flat was turned by -90 degrees, which reads back as 270; Deep is unturned and fails the
    // equality.
    cond->flag = 0;
    cond->targetValue = 270;
    cond->CullTranformLocalRotationY();
    EXPECT_EQ(Names(selector->results), (Strings{"Flat"}));

    // Without a selector, or on a destroyed entry, the command stops with the null-reference
    // error; what it removed before stays removed.
    GameObject* gone = Make("Gone");
    selector->results = {deep->transform(), gone->transform(), flat->transform()};
    engine::Object::DestroyImmediate(gone);
    // A flag that keeps nothing: Deep is removed, then the destroyed entry throws, so that entry
    // and Flat remain.
    cond->flag = 2;
    EXPECT_THROW(cond->CullTranformLocalPositionX(), engine::NullReferenceError);
    EXPECT_EQ(selector->results.size(), 2u);
    cond->targetSelector = nullptr;
    EXPECT_THROW(cond->CullTranformLocalPositionX(), engine::NullReferenceError);
}

// The count after the last colon is replaced if it is a whole number; otherwise a colon and the
// count are appended.
TEST_F(Selector, RenamesWithTheChildCount) {
    // The colon column is the position of the colon before a valid count, or -1. In "A:1:2" the
    // last colon, at 3, is taken. "B: -4 " shows that spaces and a sign are accepted, while the
    // empty text after "Road:" is no number.
    struct Case { const char* name; int children; const char* renamed; int colon; } cases[] = {
        {"Road:12", 7, "Road:7", 4},   {"A:1:2", 3, "A:1:3", 3},      {"Tree:3:x", 2, "Tree:3:x:2", -1},
        {"Road:", 1, "Road::1", -1},   {"Plain", 0, "Plain:0", -1},   {"B: -4 ", 1, "B:1", 1},
        {"Big:99999999999", 2, "Big:99999999999:2", -1},  // too large for a whole number
    };
    for (const Case& c : cases) {
        GameObject* go = Make(c.name);
        for (int i = 0; i < c.children; ++i) Make("child", go);
        // Asked of the original name, before the rename changes it.
        EXPECT_EQ(GameObjectSelector::indexOfCountId(c.name), c.colon) << c.name;
        GameObjectSelector::RenameWithChildCount(go);
        EXPECT_EQ(go->name(), c.renamed);
    }
}

// Covers search filters, sub-asset types, bounds, walks through the hierarchy and reparenting.
TEST_F(Selector, StaticHelpersForEditorScripts) {
    using AT = GameObjectSelector::AssetType;
    EXPECT_EQ(GameObjectSelector::GetFilterStr(AT::All), "t:object");
    EXPECT_EQ(GameObjectSelector::GetFilterStr(AT::PhysicMaterial), "t:PhysicMaterial");
    // The overloads that take a type end in a space, unlike those for the enum. GameObject maps to
    // Prefab and Behaviour to Script.
    EXPECT_EQ(GameObjectSelector::GetFilterStr<engine::GameObject>(), "t:Prefab ");
    EXPECT_EQ(GameObjectSelector::GetFilterStr<engine::Material>(), "t:Material ");
    EXPECT_EQ(GameObjectSelector::GetFilterStr<engine::Behaviour>(), "t:Script ");
    EXPECT_EQ(GameObjectSelector::GetFilterStr("Game.Sprite"), "t:Sprite ");
    // The text up to the first dot is dropped; later dots stay.
    EXPECT_EQ(GameObjectSelector::GetFilterStr("PromotSystem.Other.Kind"), "t:Other.Kind ");
    // Runs through the values 0 to 16, so a further type wrongly counted as a sub-asset would fail
    // here.
    for (int i = 0; i <= 16; ++i) {
        const auto type = static_cast<AT>(i);
        EXPECT_EQ(GameObjectSelector::IsSubAssetType(type), type == AT::Mesh || type == AT::Sprite || type == AT::AnimationClip);
    }
    EXPECT_TRUE(GameObjectSelector::IsSubAssetTypeName("X.Mesh"));
    EXPECT_FALSE(GameObjectSelector::IsSubAssetType<engine::Material>());
    EXPECT_FALSE(GameObjectSelector::IsSubAssetTypeName("Unknown"));

    // Taken axis by axis, so the result can mix both points: 1 and -2 from the first, 0 from the
    // second.
    EXPECT_EQ(GameObjectSelector::CheckMinPosiiton({1, 5, -2}, {3, 0, -1}), engine::Vector3(1, 0, -2));
    EXPECT_EQ(GameObjectSelector::CheckMaxPosiiton({1, 5, -2}, {3, 0, -1}), engine::Vector3(3, 5, -1));

    GameObject* top = Make("Top");
    GameObject* mid = Make("Mid", top);
    GameObject* leaf = Make("Leaf", mid);
    GameObject* other = Make("Other");
    GameObject* last = Make("Last", top);
    // The walk starts at the root itself and goes up to the first one holding the child.
    EXPECT_EQ(GameObjectSelector::GetRootParent(mid->transform(), leaf->transform()), mid->transform());
    // Leaf does not hold Last, nor does Mid, so the walk ends at Top.
    EXPECT_EQ(GameObjectSelector::GetRootParent(leaf->transform(), last->transform()), top->transform());
    EXPECT_EQ(GameObjectSelector::GetRootParent(mid->transform(), other->transform()), nullptr);
    // Without a child to look for, the starting transform itself is returned.
    EXPECT_EQ(GameObjectSelector::GetRootParent(mid->transform(), nullptr), mid->transform());

    std::vector<engine::Ref<engine::Transform>> list = {mid->transform()};
    // True if the transform or one of its ancestors is in the list; Top lies above Mid and so is
    // not contained.
    EXPECT_TRUE(GameObjectSelector::IsParentContain(list, leaf->transform()));
    EXPECT_TRUE(GameObjectSelector::IsParentContain(list, mid->transform()));
    EXPECT_FALSE(GameObjectSelector::IsParentContain(list, top->transform()));

    // The sign chooses the end, not the number: 4 gives the first child although there are just
    // two, and -3 gives the last.
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(top->transform(), 4), mid);
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(top->transform(), -3), last);
    // With no children the answer is null.
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(leaf->transform(), 0), nullptr);

    // Moved off the origin first, to show that the new parent does not change the world position.
    other->transform()->set_position({4, 0, 0});
    GameObjectSelector::SetParent(other->transform(), leaf->transform());
    EXPECT_EQ(other->transform()->parent(), leaf->transform());
    EXPECT_EQ(other->transform()->position(), engine::Vector3(4, 0, 0));
}

}  // namespace
}  // namespace game::tools_tests
