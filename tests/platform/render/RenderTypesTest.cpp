/*
 * Covers three separate parts of rendering: making components by type name and setting their
 * fields from text, marking renderers for static batching, and the world box of a sprite. In the
 * first, the render types are registered with the World's own registry before AddComponent is
 * given a name.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

TEST(RenderTypes, ComponentsAreMadeByNameAndTakeFieldsFromText) {
    testing::World world;
    TypeRegistry& reg = world.engine().types();
    RegisterRenderTypes(reg);
    GameObject* go = world.Create("cam");
    auto* cam = dynamic_cast<Camera*>(go->AddComponent("Camera"));
    ASSERT_NE(cam, nullptr);
    const TypeInfo* info = reg.Of<Camera>();
    ASSERT_NE(info, nullptr);
    // The loop passes silently over a field that is not listed, so the value checks after it are
    // what catch a missing one.
    for (const FieldInfo& f : info->fields) {
        if (f.name == "fieldOfView") {
            EXPECT_TRUE(f.SetFromText(*cam, "45.5"));
        } else if (f.name == "clearFlags") {
            EXPECT_TRUE(f.SetFromText(*cam, "SolidColor"));
        }
    }
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45.5f);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);

    for (const char* name : {"MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer", "MeshFilter", "Light",
                             "LensFlare", "Projector", "ParticleSystem"})
        EXPECT_NE(go->AddComponent(name), nullptr) << name;
    // Asked for by the base type, one of the renderers just added must answer.
    EXPECT_NE(go->GetComponent<Renderer>(), nullptr);
}

TEST(StaticBatching, CombineMarksTheMeshRenderersUnderTheRoot) {
    testing::World world;
    GameObject* root = world.Create("tile");
    auto* own = root->AddComponent<MeshRenderer>();
    GameObject* child = world.Create("rock");
    child->transform()->SetParent(root->transform());
    auto* below = child->AddComponent<MeshRenderer>();
    auto* elsewhere = world.Create("other")->AddComponent<MeshRenderer>();
    // Combine takes in the root's own renderer as well as those below it, but not one outside its
    // hierarchy.
    StaticBatchingUtility::Combine(root);
    EXPECT_TRUE(own->isPartOfStaticBatch());
    EXPECT_TRUE(below->isPartOfStaticBatch());
    EXPECT_FALSE(elsewhere->isPartOfStaticBatch());
    StaticBatchingUtility::Combine(nullptr);
    EXPECT_TRUE(world.log().Contains("no root", LogType::Error));
}

TEST(SpriteRendererBounds, TheSpriteRectAroundItsPivotScaledByPixelsPerUnit) {
    testing::World world;
    auto tex = std::make_shared<Texture2D>(200, 100);
    auto* r = world.Create("lamp")->AddComponent<SpriteRenderer>();
    r->transform()->set_position({10, 0, 0});
    r->sprite = Sprite::Create(tex, Rect(0, 0, 200, 100), {0, 0});
    // At the default 100 pixels per unit, 200 by 100 pixels are 2 by 1 units. The pivot (0, 0) is
    // the lower left corner, so the box runs from x = 10 to 12.
    EXPECT_EQ(r->bounds().min(), Vector3(10, 0, 0));
    EXPECT_EQ(r->bounds().max(), Vector3(12, 1, 0));
    // Flipping mirrors the sprite about its pivot, not its centre, so the box now runs from x = 8
    // to 10.
    r->flipX = true;
    EXPECT_EQ(r->bounds().min(), Vector3(8, 0, 0));
}

}  // namespace
}  // namespace engine
