/*
 * Checks that reading a renderer's material or a filter's mesh gives that component its own copy,
 * made on the first access and kept after it, while the shared asset stays unchanged. The fixture
 * hands one shared material to the renderers it makes, so a change that leaks from one to another
 * shows up as a wrong colour. The other tests build materials directly and check what a copy
 * carries over and what a fresh material answers for properties it lacks.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
public:
    testing::World world;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Body");
    MeshRenderer* MakeRenderer(const char* name) {
        auto* r = world.Create(name)->AddComponent<MeshRenderer>();
        // Fills the slot through the shared setter, so no copy exists until a test calls
        // material().
        r->set_sharedMaterial(shared);
        return r;
    }
};

TEST_F(MaterialTest, MaterialAccessMakesOneCopyPerRendererAndLeavesTheSharedOne) {
    shared->SetColor("_Color", Color::red());
    MeshRenderer* a = MakeRenderer("a");
    MeshRenderer* b = MakeRenderer("b");

    std::shared_ptr<Material> copyA = a->material();
    ASSERT_TRUE(copyA);
    EXPECT_NE(copyA, shared);
    EXPECT_NE(copyA->GetInstanceID(), shared->GetInstanceID());
    EXPECT_EQ(a->material(), copyA) << "a second access must not copy again";
    EXPECT_EQ(a->sharedMaterial(), copyA) << "the slot now holds the renderer's own copy";

    copyA->set_color(Color::green());
    EXPECT_EQ(shared->color(), Color::red());
    // Only a's slot was swapped for a copy; b still points at the shared material and so still
    // reads red.
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());

    // b's copy is taken from the shared material, not from a's green one, so it starts out red.
    std::shared_ptr<Material> copyB = b->material();
    EXPECT_NE(copyB, copyA);
    EXPECT_EQ(copyB->color(), Color::red());

    // Assigning a shared material again puts it in as it is; the next access copies anew.
    a->set_sharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_NE(a->material(), shared);
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotOnceAndKeepsEmptySlots) {
    auto second = std::make_shared<Material>("Glass");
    MeshRenderer* r = MakeRenderer("r");
    // The empty middle slot must keep its place: if it were dropped, the copy of second would move
    // from index 2 to 1 and the size check would fail.
    r->set_sharedMaterials({shared, nullptr, second});
    std::vector<std::shared_ptr<Material>> mine = r->materials();
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_NE(mine[0], shared);
    EXPECT_EQ(mine[1], nullptr);
    EXPECT_NE(mine[2], second);
    EXPECT_EQ(mine[2]->name(), "Glass (Instance)");
    // Comparing the vectors compares the pointers in them, so a second access that copied again
    // would fail here even with equal properties.
    EXPECT_EQ(r->materials(), mine);
}

TEST(Material, CopyIsANewAssetWithTheSameProperties) {
    testing::World world;
    auto tex = std::make_shared<Texture2D>(2, 2);
    Material original("Unlit/Texture");
    original.set_mainTexture(tex);
    original.set_mainTextureOffset({0.5f, 0.25f});
    original.SetTextureScale("_Detail", {2, 3});
    original.SetFloat("_Glossiness", 0.7f);
    original.SetVector("_Wind", {1, 2, 3, 4});
    original.set_renderQueue(3000);

    Material copy(original);
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    EXPECT_EQ(copy.shader(), "Unlit/Texture");
    EXPECT_EQ(copy.mainTexture(), tex) << "textures are shared, not copied";
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(copy.GetTextureScale("_Detail"), Vector2(2, 3));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(copy.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy.renderQueue(), 3000);

    // Written by property name, the offset must land on the copy alone. If the two shared their
    // property storage, the original's (0.5, 0.25) would turn into (0, 0).
    copy.SetTextureOffset("_MainTex", {0, 0});
    EXPECT_EQ(original.mainTextureOffset(), Vector2(0.5f, 0.25f));
}

TEST(Material, NewMaterialsHaveColourAndMainTextureAndMissingOnesWarn) {
    testing::World world;
    Material m;
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
    EXPECT_EQ(m.renderQueue(), 2000);

    EXPECT_FALSE(m.HasProperty("_TintColor"));
    // A missing colour reads as clear and a missing float as 0, so callers get a usable value; the
    // warning in the log is what tells them.
    EXPECT_EQ(m.GetColor("_TintColor"), Color::clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.0f);
    EXPECT_TRUE(world.log().Contains("no colour property '_TintColor'", LogType::Warning));
    m.SetInt("_Mode", 2);
    EXPECT_EQ(m.GetInt("_Mode"), 2);
}

TEST(MeshFilterCopies, MeshAccessCopiesOnceLikeMaterials) {
    testing::World world;
    auto shared = std::make_shared<Mesh>("Wheel");
    shared->set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    auto* filter = world.Create("f")->AddComponent<MeshFilter>();
    filter->set_sharedMesh(shared);
    std::shared_ptr<Mesh> own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    // Emptying the copy must leave the shared mesh with its three vertices.
    own->set_vertices({});
    EXPECT_EQ(shared->vertexCount(), 3);
}

}  // namespace
}  // namespace engine
