/*
 * Checks that a flat list of entries with depths becomes a tree of nodes, and that a tree can be
 * captured back into such a list. LoadAsset builds from nodeList under the holder, replacing what
 * it built before, and then applies each entry's stored data; GetNowData goes the other way. The
 * tests fill or read the holder's nodeList and compare child counts, local placement and log
 * messages.
 */
#include <string>
#include <vector>

#include "tests/levels/LevelWorld.h"
#include "levels/nodes/EasyPrefabNode.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/minimap/MiniMapPoint.h"
#include "levels/nodes/NoUseNode.h"

namespace game::levels_test {
namespace {

using engine::Transform;

class Trees : public LevelWorld {
protected:
    EasyPrefabNodeData Entry(const std::string& kind, int depth, std::vector<EasyPrefabsStringData> data = {}) {
        EasyPrefabNodeData e;
        e.name = "Nodes/" + kind;
        e.prefab = Template("Nodes/" + kind);
        e.depth = depth;
        // x repeats the depth, so a node built at the wrong level also shows a wrong position.
        e.position = {1.0f * depth, 2, 3};
        e.angle = {0, 90, 0};
        e.exData = std::move(data);
        return e;
    }
    // Everything the tests build or capture hangs under this one object.
    EasyPrefabNode* holder = world.Create("Level")->AddComponent<EasyPrefabNode>();
};

// An entry goes under the latest node one level above it. The depths 0, 1, 1, 0, 1 therefore give
// two top nodes, the first with two children and the second with one.
TEST_F(Trees, DepthsBuildTheTreeWithTheStoredLocalPlacement) {
    for (int d : {0, 1, 1, 0, 1}) holder->nodeList.push_back(Entry("NoUseNode", d));
    holder->LoadAsset();
    Transform* root = holder->transform();
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(0)->childCount(), 2);
    EXPECT_EQ(root->GetChild(1)->childCount(), 1);
    Transform* leaf = root->GetChild(1)->GetChild(0);
    EXPECT_NEAR(leaf->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Trees, RebuildingRemovesOnlyBuiltNodes) {
    Transform* scenery = world.Create("Scenery")->transform();
    scenery->SetParent(holder->transform());
    holder->nodeList = {Entry("NoUseNode", 0)};
    holder->LoadAsset();
    // Nodes from an earlier load are removed by the end of a frame, so the children are counted
    // after a step.
    world.Step(1);
    ASSERT_EQ(holder->transform()->childCount(), 2);
    EXPECT_EQ(holder->transform()->GetChild(0), scenery);  // it keeps the lower index
    // Loading an empty list clears the built nodes and leaves the scenery alone.
    holder->nodeList.clear();
    holder->LoadAsset();
    world.Step(1);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0), scenery);
}

// The instance runs its creation code with the template's values before the entry's data is
// applied. isOther thus ends up true while the marker keeps the white it was given earlier.
TEST_F(Trees, NodeDataAppliesAfterTheOnCreationCode) {
    holder->nodeList = {Entry("GuidePointNode", 0, {{"isOther", "System.Boolean", "True"}})};
    holder->LoadAsset();
    auto* point = holder->transform()->GetChild(0)->gameObject()->GetComponent<GuidePointNode>();
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->isOther);
    // The marker was coloured on creation from the template's own value.
    EXPECT_EQ(point->view->GetComponent<MiniMapPoint>()->uiColor, engine::Color::white());
}

TEST_F(Trees, ABadDepthOrAMissingTemplateIsSkippedWithAnError) {
    // The second entry asks for a parent at depth 1 when there is none yet. The third, at depth 1,
    // still finds the first node, so one skipped entry does not stop the rest.
    holder->nodeList = {Entry("NoUseNode", 0), Entry("NoUseNode", 2), Entry("NoUseNode", 1)};
    holder->nodeList.push_back(Entry("NoUseNode", 0));
    // Only the template is cleared; the name stays, so it is the null prefab that causes the skip.
    holder->nodeList.back().prefab = nullptr;
    holder->LoadAsset();
    EXPECT_TRUE(world.log().Contains("has depth 2 with no parent at depth 1; skipped", engine::LogType::Error));
    EXPECT_TRUE(world.log().Contains("names no template; skipped", engine::LogType::Error));
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->childCount(), 1);
}

// Parents come before their children, with the depth counted from the holder. B is captured but B1
// is not, since CreatBySelf on B leaves its children out. The star marks the first captured child
// of each parent: A and A1, but not B.
TEST_F(Trees, ACaptureFlattensHoldersInPreOrder) {
    auto holderOf = [&](const std::string& name, Transform* parent, bool self = false) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetParent(parent);
        auto* h = go->AddComponent<EasyPrefabNode>();
        h->assetName = "Nodes/" + name;
        h->CreatBySelf = self;
        return go->transform();
    };
    Transform* a = holderOf("A", holder->transform());
    // Gives A some node data to capture. Its name "first" must give way to the object's name.
    a->gameObject()->AddComponent<NoUseNode>()->nodeName = "first";
    holderOf("A1", a);
    world.Create("Rock")->transform()->SetParent(a);  // scenery is not captured
    Transform* b = holderOf("B", holder->transform(), true);
    holderOf("B1", b);
    holder->GetNowData();
    std::vector<std::string> got;
    for (const auto& e : holder->nodeList)
        got.push_back(e.name + "@" + std::to_string(e.depth) + (e.isFirsrOfChild ? "*" : ""));
    EXPECT_EQ(got, (std::vector<std::string>{"Nodes/A@0*", "Nodes/A1@1*", "Nodes/B@0"}));
    ASSERT_EQ(holder->nodeList[0].exData.size(), 7u);
    EXPECT_EQ(holder->nodeList[0].exData[6].value, "A");  // the capture names the node after its object
    // A1 carries no mission node, so there are no fields to store.
    EXPECT_TRUE(holder->nodeList[1].exData.empty());
}

}  // namespace
}  // namespace game::levels_test
