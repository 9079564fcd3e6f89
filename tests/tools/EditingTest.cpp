/*
 * Checks the scene-editing helpers: a sorted list of prefabs, the copying of one transform's place
 * to another, a group for brushed objects and a viewer of terrain data. Each test builds its
 * objects in the fixture's world, calls the helper and reads the objects, the lists or the error
 * log back. Two tests load shipped or development content; they set the static content root first
 * and clear it at the end, so that later tests do not inherit it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Texture2D.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/RectTransform.h"
#include "tests/tools/ToolWorld.h"
#include "tools/editing/SceneObjectPrefabList.h"
#include "tools/editing/SceneObjectPrefabReplace.h"
#include "tools/editing/TerrainDataViewer.h"
#include "tools/editing/zq_Group.h"
#include "vehicles/scenery/ItemSkin.h"

namespace game::tools_tests {
namespace {

using engine::GameObject;
using engine::ObjectTemplate;
using engine::Vector2;
using engine::Vector3;

// Adds prefab templates to the tool world; the tests refer to them by name or by raw pointer.
class Editing : public ::testing::Test, protected ToolWorld {
protected:
    // The tree is empty, as a template's name is all that the list looks at here. The pointer
    // stays valid when the vector grows, since the template itself does not move.
    ObjectTemplate* Template(const std::string& name) {
        templates.push_back(std::make_unique<ObjectTemplate>(name, engine::ObjectTree{}));
        return templates.back().get();
    }
    // Owns the templates, which the lists under test hold through Ref.
    std::vector<std::unique_ptr<ObjectTemplate>> templates;
};

// Reads each entry without a null check, so the list must have no empty or destroyed entries, as
// is the case after SortPrefabList.
std::vector<std::string> TemplateNames(const std::vector<engine::Ref<ObjectTemplate>>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t->name());
    return out;
}

// Sorting also drops the null and the destroyed entry, and equal names are reported after it.
TEST_F(Editing, PrefabListSortsAndReportsEachNeighbouringConflict) {
    auto* list = Make("Props")->AddComponent<SceneObjectPrefabList>();
    ObjectTemplate* gone = Template("Z");
    // The two A entries stand apart at 1 and 3. Sorting brings them to 0 and 1, and those are the
    // indices in the message, which begins with the object's name, Props.
    list->prefabs = {Template("B"), Template("A"), gone, Template("A"), Template("C"), nullptr};
    engine::Object::DestroyImmediate(gone);
    EXPECT_THROW(list->GetPrefab("A"), engine::NullReferenceError);  // a destroyed entry stops the lookup

    list->SortPrefabList();
    EXPECT_EQ(TemplateNames(list->prefabs), (std::vector<std::string>{"A", "A", "B", "C"}));
    EXPECT_EQ(world.log().Messages(engine::LogType::Error),
              (std::vector<std::string>{"PropsError name Conflict with element index 0 and 1"}));

    // A run of three equal names: each neighbouring pair once.
    world.log().Clear();
    ObjectTemplate* later = Template("B");
    // Sorts to B, C, C, C, so the pairs are 1 with 2 and 2 with 3; index 0 has no equal neighbour.
    list->prefabs = {Template("C"), later, Template("C"), Template("C")};
    list->SortPrefabList();
    EXPECT_EQ(world.log().Messages(engine::LogType::Error),
              (std::vector<std::string>{"PropsError name Conflict with element index 1 and 2",
                                        "PropsError name Conflict with element index 2 and 3"}));
    // The later of two equal names wins a lookup, and the name must match exactly.
    list->prefabs = {Template("Tree"), later, Template("B")};
    // Indices 1 and 2 are both named B; compared by pointer, since the name could not tell them
    // apart.
    EXPECT_EQ(list->GetPrefab("B"), list->prefabs[2].get());
    EXPECT_EQ(list->GetPrefab("tree"), nullptr);
}

// Runs through plain transforms, then rectangles, then a rectangle copied onto a plain transform.
TEST_F(Editing, CopyTransformInfoGivesTheTargetTheSourcesPlace) {
    // The source stands between two siblings, at index 1, so a copy merely appended to the parent
    // would be noticed.
    GameObject* parent = Make("Parent");
    Make("First", parent);
    GameObject* source = Make("Source", parent);
    Make("Third", parent);
    source->transform()->set_localPosition({1, 2, 3});
    source->transform()->set_localRotation(engine::Quaternion::Euler(0, 90, 0));
    source->transform()->set_localScale({2, 2, 2});
    // Both flags are switched together: with false the copy takes the source's name and scale,
    // with true it stays "Copy" at scale 5.
    for (bool ignoreScale : {false, true}) {
        GameObject* target = Make("Copy");
        target->transform()->set_localScale({5, 5, 5});
        // Read before the call, because the copy takes this index and pushes the source one
        // further along.
        const int index = source->transform()->GetSiblingIndex();
        SceneObjectPrefabReplace::CopyTransformInfo(source->transform(), target->transform(), ignoreScale, ignoreScale);
        EXPECT_EQ(target->name(), ignoreScale ? "Copy" : "Source");
        EXPECT_EQ(target->transform()->parent(), parent->transform());
        EXPECT_EQ(target->transform()->GetSiblingIndex(), index);
        EXPECT_EQ(target->transform()->localPosition(), Vector3(1, 2, 3));
        EXPECT_EQ(target->transform()->localRotation(), source->transform()->localRotation());
        EXPECT_EQ(target->transform()->localScale(), ignoreScale ? Vector3(5, 5, 5) : Vector3(2, 2, 2));
    }

    GameObject* canvas = Make("Canvas");
    canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
    GameObject* panel = Make("Panel", canvas);
    panel->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* from = dynamic_cast<engine::RectTransform*>(panel->transform());
    // The values differ between x and y and from one property to the next, so a swapped axis or a
    // mixed-up property shows.
    from->set_pivot({0, 1});
    from->set_anchorMin({0.1f, 0.2f});
    from->set_anchorMax({0.9f, 0.8f});
    from->set_sizeDelta({-10, -20});
    from->set_anchoredPosition3D({3, 4, 5});
    GameObject* rect = Make("Rect");
    rect->ReplaceTransform(std::make_unique<engine::RectTransform>());
    SceneObjectPrefabReplace::CopyTransformInfo(from, rect->transform(), false, false);
    auto* to = dynamic_cast<engine::RectTransform*>(rect->transform());
    EXPECT_EQ(to->pivot(), Vector2(0, 1));
    EXPECT_EQ(to->anchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(to->anchorMax(), Vector2(0.9f, 0.8f));
    // The offsets follow from the anchored position, size and pivot, so they agree once those have
    // been copied.
    EXPECT_EQ(to->offsetMin(), from->offsetMin());
    EXPECT_EQ(to->offsetMax(), from->offsetMax());
    EXPECT_EQ(to->sizeDelta(), Vector2(-10, -20));
    EXPECT_EQ(to->anchoredPosition3D(), Vector3(3, 4, 5));

    // A rectangle onto a plain transform: the name, parent and sibling index are already
    // copied when the null-reference error stops it.
    GameObject* plain = Make("Plain");
    // A marker: the panel's z is 5, so a z still at 9 shows that the position was not copied
    // before the error.
    plain->transform()->set_localPosition({9, 9, 9});
    // Read before the call for the same reason as above: the plain object takes over the panel's
    // index.
    const int panelIndex = from->GetSiblingIndex();
    EXPECT_THROW(SceneObjectPrefabReplace::CopyTransformInfo(from, plain->transform(), false, false),
                 engine::NullReferenceError);
    EXPECT_EQ(plain->name(), "Panel");
    EXPECT_EQ(plain->transform()->parent(), canvas->transform());
    EXPECT_EQ(plain->transform()->GetSiblingIndex(), panelIndex);
    EXPECT_EQ(plain->transform()->localPosition().z, 9.0f);
}

// Takes an object into the group, switches the visible and frozen flags and destroys the group.
TEST_F(Editing, BrushGroupTakesObjectsAndCleansUpWithThem) {
    GameObject* groupObject = Make("Trees");
    // The group stands away from the origin, so a tree that kept its local position instead of its
    // world position would move; at (12, 0, 3) its offset from the group becomes (2, 0, 3).
    groupObject->transform()->set_position({10, 0, 0});
    auto* group = groupObject->AddComponent<zq_Group>();
    GameObject* tree = Make("Tree");
    tree->transform()->set_position({12, 0, 3});
    group->AddObject(tree);
    EXPECT_EQ(tree->transform()->parent(), groupObject->transform());
    EXPECT_EQ(tree->transform()->position(), Vector3(12, 0, 3));
    group->Hide();
    group->Freeze();
    EXPECT_FALSE(group->visible);
    EXPECT_TRUE(group->frozen);
    group->Show();
    group->UnFreeze();
    EXPECT_TRUE(group->visible);
    EXPECT_FALSE(group->frozen);
    // A Ref tests false once its object is destroyed, so it can be checked after CleanUp where the
    // raw pointer could not be used.
    engine::Ref<GameObject> added(tree);
    group->CleanUp();  // at once, not at the end of the frame
    EXPECT_FALSE(added);
    EXPECT_EQ(GameObject::Find("Trees"), nullptr);
}

// The skin commands turn every active placeholder below the group into a variant of that look
// (the garage's trees: look 0 always shows a tree).
TEST_F(Editing, BrushGroupDressesItsPlaceholdersInOneLook) {
    // The variants come from the shipped content, so the root must be set before the skin command
    // runs.
    engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
    GameObject* groupObject = Make("Trees");
    auto* group = groupObject->AddComponent<zq_Group>();
    // The placeholders sit one level down, so the command has to search deeper than the group's
    // direct children.
    GameObject* row = Make("Row", groupObject);
    for (const char* name : {"Tree1", "Tree2", "Hidden"}) {
        GameObject* placeholder = Make(name, row);
        placeholder->AddComponent<ItemSkin>()->type = "Tree";
        // A scale other than 1, to see that a variant takes it over from its placeholder.
        placeholder->transform()->set_localScale({2, 2, 2});
    }
    row->transform()->Find("Hidden")->gameObject()->SetActive(false);

    group->Creart0();
    // The children are read after a step of the world, when the two replaced placeholders are
    // gone.
    world.Step(1);
    std::vector<std::string> names;
    for (engine::Transform* child : row->transform()->children()) {
        names.push_back(child->gameObject()->name());
        if (child->gameObject()->name() != "Hidden") EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
    }
    ASSERT_EQ(names.size(), 3u);
    // Hidden was made last but now comes first: it was passed over as inactive, and the variants
    // were added behind it.
    EXPECT_EQ(names[0], "Hidden");
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i].rfind("CityTree", 0), 0u) << names[i];
    engine::Content::SetRoot({});
}

// The development terrain: four tree prototypes (the third empty), trees of prototypes 3, 0,
// 3 and 1, two paint layers and details that repeat.
TEST_F(Editing, TerrainViewerListsWhatTheTerrainUses) {
    engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
    // The terrain asset lies in the development content, which is not under the plain root.
    engine::Content::SetExtraRoots({"dev"});
    GameObject* go = Make("Terrain");
    auto* terrain = go->AddComponent<engine::Terrain>();
    // The cast gives null for an asset of another type, which the check below turns into a
    // failure.
    terrain->terrainData = std::dynamic_pointer_cast<engine::TerrainData>(
        engine::ResourceCache::Current().LoadShared("Terrain/ToolsTerrain", typeid(engine::TerrainData)));
    ASSERT_TRUE(terrain->terrainData);
    auto* viewer = go->AddComponent<TerrainDataViewer>();
    viewer->FreshData();  // not bound yet: nothing
    EXPECT_EQ(viewer->treeCount, 0);
    viewer->Reset();
    // A leftover value: the refresh must replace the list, not add to it.
    viewer->treeId = {7};
    viewer->FreshData();
    // Counts the trees placed, not the prototypes, although both are 4 here.
    EXPECT_EQ(viewer->treeCount, 4);
    // The prototypes in use, once each and in rising order: 3, 0, 3, 1 becomes 0, 1, 3.
    EXPECT_EQ(viewer->treeId, (std::vector<int>{0, 1, 3}));
    ASSERT_EQ(viewer->prefabs.size(), 4u);
    EXPECT_EQ(viewer->prefabs[0]->name(), "Pine");
    // The empty prototype keeps its place, so that a tree's prototype number still indexes this
    // list.
    EXPECT_FALSE(viewer->prefabs[2]);
    ASSERT_EQ(viewer->terrainTextures.size(), 2u);
    EXPECT_EQ(viewer->terrainTextures[1]->name(), "Sand");
    // Details that repeat are listed once.
    ASSERT_EQ(viewer->detailObject.size(), 1u);
    EXPECT_EQ(viewer->detailObject[0]->name(), "Rock");
    ASSERT_EQ(viewer->detailTexture.size(), 1u);
    EXPECT_EQ(viewer->detailTexture[0]->name(), "GrassTuft");

    const engine::TreeInstance& first = terrain->terrainData->treeInstances()[0];
    // Turns the stored fractions into terrain coordinates and names the tree after its prototype
    // and number.
    TerrainDataViewer::TerrainTree tree(first, *terrain);
    EXPECT_EQ(tree.name, "Birch --> 3");
    EXPECT_EQ(tree.position, Vector3(10, 0, 15));  // (0.25, 0, 0.5) of 40 x 8 x 30
    EXPECT_FLOAT_EQ(tree.rotation, 1.5f);
    EXPECT_FLOAT_EQ(tree.widthScale, 1.2f);
    EXPECT_FLOAT_EQ(tree.heightScale, 1.5f);
    EXPECT_EQ(tree.index, 3);
    EXPECT_EQ(tree.prefab.get(), viewer->prefabs[3].get());
    EXPECT_TRUE(world.log().Messages(engine::LogType::Error).empty());
    engine::Content::SetExtraRoots({});
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game::tools_tests
