/*
 * Compares the world box of a MeshRenderer with one worked out here from its mesh's local box.
 * Each local corner goes through the child's TransformPoint, and the extremes on each axis must
 * match.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// A renderer's world box is the box around its local box's eight corners carried through the
// whole parent chain, turned and stretched unevenly on the way.
TEST(RendererBounds, AWorldBoxHoldsExactlyTheCarriedCorners) {
    testing::World world;
    GameObject* parent = world.Create("Parent");
    parent->transform()->set_position({3, -1, 7});
    parent->transform()->set_eulerAngles({10, 35, -20});
    // Uneven scale above a turned child skews the box, so a result built from separate position,
    // rotation and scale totals would not match.
    parent->transform()->set_localScale({2, 0.5f, 1.5f});
    GameObject* child = world.Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->set_localPosition({1, 2, -0.5f});
    child->transform()->set_localEulerAngles({-30, 60, 15});
    child->transform()->set_localScale({0.7f, 3, 1.2f});

    const Bounds local({0.25f, -0.5f, 1}, {2, 1, 4});
    auto mesh = std::make_shared<Mesh>("box");
    mesh->set_bounds(local);
    child->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    const Bounds box = child->AddComponent<MeshRenderer>()->bounds();
    // Starts inside out, so the first corner replaces both ends.
    Vector3 mn{1e9f, 1e9f, 1e9f}, mx{-1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one axis: i = 5 (binary 101) takes the largest x, the smallest y and
        // the largest z.
        const Vector3 c{(i & 1) ? local.max().x : local.min().x, (i & 2) ? local.max().y : local.min().y,
                        (i & 4) ? local.max().z : local.min().z};
        const Vector3 w = child->transform()->TransformPoint(c);
        mn = Vector3::Min(mn, w);
        mx = Vector3::Max(mx, w);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // The two sides may do their float sums in a different order, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(box.min()[axis], mn[axis], 1e-4f) << axis;
        EXPECT_NEAR(box.max()[axis], mx[axis], 1e-4f) << axis;
    }
}

}  // namespace
}  // namespace engine
