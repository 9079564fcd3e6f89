/*
 * Checks the meshes that the fence and plane makers build from a spline, by comparing vertex,
 * index and texture lists with hand-worked ones. Maker puts a spline, a mesh filter and a maker on
 * one object; a test then sets options, calls UpdateMesh and reads the result through Built. Later
 * tests cover what surrounds the geometry: when a rebuild is due, when the previous mesh is
 * released, and how the mesh reaches a collider.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Quaternion.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/tools/splines/SplineToolWorld.h"
#include "tools/splines/PathraSplineFenceMaker.h"
#include "tools/splines/PathraSplinePlaneMaker.h"

namespace game::tools_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using Ints = std::vector<int>;
using Uvs = std::vector<Vector2>;
using Points = SplineToolWorld::Points;

class MeshMaker : public ::testing::Test, protected SplineToolWorld {
protected:
    // The maker on the spline's own object, bound by its reset as the scene editor does.
    template <class M>
    M* Maker(const Points& points, bool closed = false) {
        // Each call makes a new object and points `spline` and `filter` at it, so Built then reads
        // the newest maker's mesh.
        spline = MakeSpline("Fence", points, nullptr, closed);
        filter = spline->gameObject()->AddComponent<engine::MeshFilter>();
        M* m = spline->gameObject()->AddComponent<M>();
        m->Reset();
        return m;
    }
    // Call this after a successful UpdateMesh, as it dereferences the filter's mesh. A rebuild can
    // release that mesh, so the reference must be fetched again afterwards.
    const engine::Mesh& Built() const { return *filter->sharedMesh(); }
    engine::PathraSpline* spline = nullptr;
    engine::MeshFilter* filter = nullptr;
};

TEST_F(MeshMaker, FenceColumnsAndTrianglesFollowTheFacesAndTheClosedFlag) {
    // Point i gives vertex 2i at the bottom and 2i + 1 at the top, so one span uses 0 to 3. Back
    // swaps the last two indices of each triangle, (0, 1, 3) becoming (0, 3, 1), which reverses
    // the winding. Both is the front list followed by the back list, and None keeps the vertices
    // without triangles.
    const Ints front2{0, 1, 3, 0, 3, 2};
    const Ints back2{0, 3, 1, 0, 2, 3};
    struct Case {
        NormalDirection faces;
        Ints triangles;
    };
    for (const Case& c : {Case{NormalDirection::Front, front2}, Case{NormalDirection::Back, back2},
                          Case{NormalDirection::Both, Ints{0, 1, 3, 0, 3, 2, 0, 3, 1, 0, 2, 3}},
                          Case{NormalDirection::None, Ints{}}}) {
        auto* fence = Maker<PathraSplineFenceMaker>({{0, 0, 0}, {3, 0, 0}});
        fence->normalDirection = c.faces;
        fence->UpdateMesh();
        SCOPED_TRACE(static_cast<int>(c.faces));
        EXPECT_EQ(Built().vertices(), (Points{{0, 0, 0}, {0, 1, 0}, {3, 0, 0}, {3, 1, 0}}));
        EXPECT_EQ(Built().triangles(), c.triangles);
        EXPECT_EQ(Built().normals(), Points(4, Vector3::up()));
        EXPECT_EQ(Built().tangents().size(), 4u);
    }

    auto* loop = Maker<PathraSplineFenceMaker>({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, true);
    loop->UpdateMesh();
    // Three points plus the repeated first one make 4 columns of 2 vertices. The 3 spans have 6
    // triangles, so 18 indices; the last span covers vertices 4 to 7 and ends with (4, 7, 6).
    ASSERT_EQ(Built().vertexCount(), 8);
    EXPECT_EQ(Built().vertices()[6], Built().vertices()[0]);  // point 0 closes the strip
    EXPECT_EQ(Built().triangles().size(), 6u * 3u);
    EXPECT_EQ(Built().GetTriangles(0).back(), 6);
}

TEST_F(MeshMaker, TextureCoordinatesWalkTheFenceAndAZeroUnitGivesZero) {
    struct Case {
        Vector2 unit;
        Uvs uv;
    };
    // u is the distance along the fence over unit.x and v the height over unit.y: with unit (1,
    // 2), length 3 and height 2 give u = 3 and v = 1. A zero unit zeroes its own axis alone, so
    // (3, 0) still gives u = 1.
    for (const Case& c : {Case{{1, 2}, Uvs{{0, 0}, {0, 1}, {3, 0}, {3, 1}}}, Case{{0, 0}, Uvs(4, Vector2(0, 0))},
                          Case{{3, 0}, Uvs{{0, 0}, {0, 0}, {1, 0}, {1, 0}}}}) {
        auto* fence = Maker<PathraSplineFenceMaker>({{0, 0, 0}, {3, 0, 0}});
        fence->OffsetType = PathraSplineFenceMaker::OffsetDirectionType::WorldDirection;
        fence->fenceHeight = 2;
        fence->textureUnitSize = c.unit;
        fence->UpdateMesh();
        EXPECT_EQ(Built().uv(), c.uv) << c.unit.x << "," << c.unit.y;
    }
}

TEST_F(MeshMaker, FenceHeightStandsInTheSplineObjectsFrame) {
    // A spline object turned on its side and scaled: the fence still rises fenceHeight in world
    // units along the wanted direction.
    struct Case {
        PathraSplineFenceMaker::OffsetDirectionType type;
        Vector3 worldRise;
    };
    using Type = PathraSplineFenceMaker::OffsetDirectionType;
    for (const Case& c : {Case{Type::WorldDirection, {0, 2, 0}}, Case{Type::LocalDirection, {-2, 0, 0}}}) {
        auto* fence = Maker<PathraSplineFenceMaker>({});
        engine::Transform* frame = spline->transform();
        frame->set_position({10, 0, 0});
        frame->set_rotation(engine::Quaternion::Euler({0, 0, 90}));
        frame->set_localScale({2, 4, 1});
        // Points are given in world space: the first fence vertex, taken through the frame, comes
        // back as (10, 0, 0).
        spline->AppendPoints({{10, 0, 0}, {10, 0, 5}});
        fence->fenceHeight = 2;
        fence->OffsetType = c.type;
        fence->UpdateMesh();
        const auto& v = Built().vertices();
        Vector3 bottom = frame->TransformPoint(v[0]);
        Vector3 top = frame->TransformPoint(v[1]);
        EXPECT_EQ(bottom, (Vector3{10, 0, 0}));
        // The quarter turn about z sends local up to -x, hence (-2, 0, 0). The y scale of 4 has to
        // be divided out of the stored vertices, or the local rise of 2 would come out as 8.
        EXPECT_EQ(top - bottom, c.worldRise) << static_cast<int>(c.type);
    }
}

TEST_F(MeshMaker, PlaneFansFromTheFirstPointWithUvFromItsPosition) {
    auto* plane = Maker<PathraSplinePlaneMaker>({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}});
    plane->textureUnitSize = {2, 0};
    plane->UpdateMesh();
    EXPECT_EQ(Built().triangles(), (Ints{0, 1, 2, 0, 2, 3}));
    // u is x over the unit, 4 / 2 = 2. The second unit is 0, so v is 0 throughout.
    EXPECT_EQ(Built().uv(), (Uvs{{0, 0}, {2, 0}, {2, 0}, {0, 0}}));
    plane->normalDirection = NormalDirection::Both;
    plane->UpdateMesh();
    EXPECT_EQ(Built().triangles(), (Ints{0, 1, 2, 0, 2, 3, 2, 1, 0, 3, 2, 0}));
}

TEST_F(MeshMaker, TooFewPointsLogEachAttemptAndKeepTheOldMesh) {
    struct Case {
        bool fence;
        Points enough;
        const char* message;
    };
    for (const Case& c : {Case{true, {{0, 0, 0}, {1, 0, 0}}, "Point Count Limit Large Than 1"},
                          Case{false, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, "Point Count Limit Large Than 2"}}) {
        world.log().Clear();
        PathraSplineMeshMaker* maker = c.fence ? static_cast<PathraSplineMeshMaker*>(Maker<PathraSplineFenceMaker>(c.enough))
                                               : Maker<PathraSplinePlaneMaker>(c.enough);
        maker->UpdateMesh();
        std::shared_ptr<engine::Mesh> old = filter->sharedMesh();
        ASSERT_TRUE(old);
        // Each spline starts with the fewest points its maker accepts, so one deletion falls below
        // the limit.
        spline->DeletePoint(0);
        maker->refresh = true;
        maker->UpdateMesh();
        maker->UpdateMesh();
        EXPECT_EQ(world.log().Messages(engine::LogType::Error), (std::vector<std::string>(2, c.message)));
        EXPECT_EQ(filter->sharedMesh(), old);
        EXPECT_TRUE(maker->refresh);
    }
}

TEST_F(MeshMaker, RebuildsOnTheFirstFrameOrEveryFrameAndReleasesTheOldMesh) {
    auto* fence = Maker<PathraSplineFenceMaker>({{0, 0, 0}, {3, 0, 0}});
    world.Step();
    ASSERT_TRUE(filter->sharedMesh());
    EXPECT_FALSE(fence->refresh);
    // A weak pointer watches the mesh without keeping it alive; a shared one would stop it from
    // ever expiring.
    std::weak_ptr<engine::Mesh> first = filter->sharedMesh();
    world.Step(2);
    EXPECT_EQ(filter->sharedMesh(), first.lock());  // nothing asked for a rebuild

    fence->autoRefresh = true;
    world.Step();
    EXPECT_TRUE(first.expired());
    std::weak_ptr<engine::Mesh> second = filter->sharedMesh();
    world.Step();
    EXPECT_TRUE(second.expired());

    // Missing parts: nothing happens and the request stays.
    fence->autoRefresh = false;
    fence->refresh = true;
    fence->targetMeshFilter = nullptr;
    world.Step();
    EXPECT_TRUE(fence->refresh);
}

TEST_F(MeshMaker, TheMeshGoesToAMeshColliderAddedWhenMissing) {
    auto* plane = Maker<PathraSplinePlaneMaker>({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    plane->UpdateMesh();
    auto* collider = spline->gameObject()->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->vertices(), Built().vertices());
    EXPECT_EQ(collider->triangles(), Built().triangles());
    plane->UpdateMesh();
    // The second rebuild reuses the collider that the first one added.
    EXPECT_EQ(spline->gameObject()->GetComponents<engine::MeshCollider>().size(), 1u);
    // A moved point reaches the collider with the next rebuild.
    spline->SetPointPosition(2, {4, 1, 4});
    plane->UpdateMesh();
    EXPECT_EQ(collider->vertices(), (Points{{0, 0, 0}, {4, 0, 0}, {4, 1, 4}}));

    auto* bare = Maker<PathraSplinePlaneMaker>({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    bare->meshColliderFlag = false;
    bare->UpdateMesh();
    EXPECT_EQ(spline->gameObject()->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(filter->sharedMesh());
}

}  // namespace
}  // namespace game::tools_tests
