/*
 * Checks the frame packet, the lists of draw items per camera that the render system builds from a
 * scene. Each test sets up cameras and objects, steps the world, calls BuildPacket and inspects
 * the result as plain data, without comparing a picture. The cases cover camera order, culling,
 * resolved material values, the order of opaque and blended items, sub-meshes and particles. The
 * particle case depends on the steps, since particles are emitted over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePacket.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// A camera at the origin looking along +Z, and unit boxes placed in front of it.
class FramePacketTest : public ::testing::Test {
public:
    testing::World world;

    // The default mask of -1 has every bit set and so lets all layers through. A lower depth puts
    // the camera earlier in the packet.
    Camera* MakeCamera(const std::string& name, float depth, int mask = -1) {
        auto* cam = world.Create(name)->AddComponent<Camera>();
        cam->depth = depth;
        cam->cullingMask = mask;
        return cam;
    }
    // Without a material the renderer keeps its default; a given one is shared, so several boxes
    // can use the same instance. The MeshFilter gets no mesh, and such a box reaches the packet as
    // Shape::Box.
    MeshRenderer* MakeBox(const std::string& name, Vector3 at, int layer = 0, std::shared_ptr<Material> m = nullptr) {
        GameObject* go = world.Create(name);
        go->set_layer(layer);
        go->transform()->set_position(at);
        go->AddComponent<MeshFilter>();
        auto* r = go->AddComponent<MeshRenderer>();
        if (m) r->set_sharedMaterial(std::move(m));
        return r;
    }
    // The renderers each camera drew, by object name.
    static std::vector<std::vector<std::string>> Seen(const FramePacket& p) {
        // An entry is the item's layer and view depth, such as "8:6.000000". std::to_string prints
        // six decimals, so expected strings must spell them out.
        std::vector<std::vector<std::string>> out;
        for (const CameraView& v : p.cameras) {
            out.emplace_back();
            for (const DrawItem& item : v.items)
                out.back().push_back(std::to_string(item.layer) + ":" + std::to_string(item.viewDepth));
        }
        return out;
    }
};

TEST_F(FramePacketTest, CamerasInDepthOrderSeeWhatTheirMasksAndVolumesLetThrough) {
    // The mask clears bit 8 alone, hiding layer 8 from this camera.
    Camera* front = MakeCamera("front", 1.0f, ~(1 << 8));
    // The limit applies to this camera only: the layer 3 box at depth 20 is past 10 and drops out
    // here, while the other camera still lists it.
    front->layerCullDistances[3] = 10.0f;
    MakeCamera("back", -1.0f);
    MakeBox("plain", {0, 0, 5});
    MakeBox("layer8", {0, 0, 6}, 8);
    MakeBox("far on layer 3", {0, 0, 20}, 3);
    // This box is behind both cameras, and x = 50 at depth 5 is far outside their view. The two
    // boxes after those stand in plain sight and drop out for being inactive or disabled.
    MakeBox("behind", {0, 0, -5});
    MakeBox("off to the side", {50, 0, 5});
    MakeBox("inactive", {0, 0, 7})->gameObject()->SetActive(false);
    MakeBox("disabled", {0, 0, 8})->set_enabled(false);
    world.Step();

    const FramePacket p = RenderSystem::Current().BuildPacket();
    ASSERT_EQ(p.cameras.size(), 2u);
    // Depth -1 sorts before 1, so "back" comes first although it was made second.
    EXPECT_EQ(p.cameras[0].name, "back");
    EXPECT_EQ(p.cameras[1].name, "front");
    // Opaque items run front to back.
    EXPECT_EQ(Seen(p), (std::vector<std::vector<std::string>>{{"0:5.000000", "8:6.000000", "3:20.000000"}, {"0:5.000000"}}));
    EXPECT_EQ(p.cameras[0].items[0].shape, DrawItem::Shape::Box);
    EXPECT_TRUE(p.ui.empty());
}

TEST_F(FramePacketTest, MaterialsResolveAndBlendedItemsFollowOpaqueOnesBackToFront) {
    MakeCamera("cam", 0);
    auto texture = std::make_shared<Texture2D>(4, 4);
    auto road = std::make_shared<Material>("Standard");
    road->set_color(Color(0.2f, 0.3f, 0.4f, 1));
    road->set_mainTexture(texture);
    road->set_mainTextureOffset({0.5f, 0});
    road->set_mainTextureScale({4, 1});
    auto glass = std::make_shared<Material>("Unlit/Transparent");
    glass->set_color(Color(1, 1, 1, 0.5f));
    MakeBox("near glass", {0, 0, 4}, 0, glass);
    MakeBox("far glass", {0, 0, 9}, 0, glass);
    // Made last, the opaque box must still be listed first; the expected depths run 12, 9, 4.
    MeshRenderer* roadBox = MakeBox("road", {0, 0, 12}, 0, road);
    world.Step();

    const FramePacket p = RenderSystem::Current().BuildPacket();
    ASSERT_EQ(p.cameras.size(), 1u);
    const auto& items = p.cameras[0].items;
    // A fatal check, so the indexing below cannot run past a shorter list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].blend);
    EXPECT_TRUE(items[0].lit);
    // Shared pointers compare by address: the item refers to the very texture given to the
    // material, not to a copy.
    EXPECT_EQ(items[0].texture, texture);
    EXPECT_EQ(items[0].uvOffset, Vector2(0.5f, 0));
    EXPECT_EQ(items[0].uvScale, Vector2(4, 1));
    EXPECT_FLOAT_EQ(items[0].color.b, 0.4f);
    EXPECT_TRUE(items[1].blend && items[2].blend);
    EXPECT_FALSE(items[1].lit);
    // Blending mixes with what is already drawn, so the far pane has to come before the near one.
    EXPECT_GT(items[1].viewDepth, items[2].viewDepth);
    // Building read the shared material; the renderer made no copy of its own.
    EXPECT_EQ(roadBox->sharedMaterial(), road);
}

TEST_F(FramePacketTest, SubMeshesTakeTheirSlotsAndParticlesComeAsQuads) {
    MakeCamera("cam", 0);
    auto mesh = std::make_shared<Mesh>("two parts");
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->set_subMeshCount(2);
    // The two triangles share the edge between vertices 1 and 2 and wind the same way, so they
    // face the same side.
    mesh->SetTriangles({0, 2, 1}, 0);
    mesh->SetTriangles({1, 2, 3}, 1);
    GameObject* go = world.Create("parts");
    go->transform()->set_position({0, 0, 5});
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    auto red = std::make_shared<Material>(), blue = std::make_shared<Material>();
    red->set_color(Color::red());
    blue->set_color(Color::blue());
    // One material for each sub-mesh, in slot order. The checks below look at sub-mesh indices,
    // not at the colours.
    go->AddComponent<MeshRenderer>()->set_sharedMaterials({red, blue});

    GameObject* smoke = world.Create("smoke");
    smoke->transform()->set_position({0, 0, 3});
    auto* ps = smoke->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 60;
    world.Step(10);
    // Rules out an empty system, for which the particle comparison below would pass as 0 == 0.
    ASSERT_GT(ps->particleCount(), 0);

    const FramePacket p = RenderSystem::Current().BuildPacket();
    int particles = 0;
    std::vector<int> subMeshes;
    for (const DrawItem& item : p.cameras[0].items) {
        if (item.shape == DrawItem::Shape::Particle) ++particles;
        // Collected in packet order, so the final check covers the order as well as one item for
        // each sub-mesh.
        if (item.shape == DrawItem::Shape::Mesh) subMeshes.push_back(item.subMesh);
    }
    EXPECT_EQ(particles, ps->particleCount());
    EXPECT_EQ(subMeshes, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace engine
