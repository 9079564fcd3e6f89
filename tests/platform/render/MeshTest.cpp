/*
 * Drives Mesh through its setters and reads back triangles, bounds, normals and logged errors.
 * SetUp gives each test a fresh quad of four vertices, so valid triangle indices run from 0 to 3
 * unless a test sets other vertices.
 */
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class MeshTest : public ::testing::Test {
public:
    testing::World world;
    Mesh quad{"quad"};
    void SetUp() override {
        quad.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 2}});
    }
};

TEST_F(MeshTest, SubMeshesHoldTheirOwnTrianglesAndBoundsFollow) {
    quad.set_subMeshCount(2);
    quad.SetTriangles({0, 1, 2}, 0);
    quad.SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(quad.subMeshCount(), 2);
    EXPECT_EQ(quad.GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(quad.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Vertex 3 at (1, 0, 2) is the only one off the z = 0 plane, so it alone stretches the box to
    // z = 2.
    EXPECT_EQ(quad.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(quad.bounds().max(), Vector3(1, 1, 2));

    // Setting the whole list folds the two sub-meshes back into one.
    quad.set_triangles({0, 1, 2});
    EXPECT_EQ(quad.subMeshCount(), 1);
    quad.Clear();
    EXPECT_EQ(quad.vertexCount(), 0);
    EXPECT_TRUE(quad.triangles().empty());
}

TEST_F(MeshTest, BadInputIsRefusedAndChangesNothing) {
    quad.set_triangles({0, 1, 2});
    struct Case { std::vector<int> tris; int subMesh; const char* error; };
    // Index 4 is one past the quad's last vertex, and sub-mesh 3 fails because only sub-mesh 0
    // exists.
    const Case cases[] = {{{0, 1}, 0, "multiple of 3"}, {{0, 1, 4}, 0, "outside"}, {{0, 1, -1}, 0, "outside"},
                          {{0, 1, 2}, 3, "out of range"}};
    for (const Case& c : cases) {
        // Two cases expect "outside", so a message left over from the first would let the second
        // pass.
        world.log().Clear();
        quad.SetTriangles(c.tris, c.subMesh);
        EXPECT_TRUE(world.log().Contains(c.error, LogType::Error)) << c.error;
        EXPECT_EQ(quad.triangles(), (std::vector<int>{0, 1, 2}));
    }
    quad.set_uv({{0, 0}});
    EXPECT_TRUE(world.log().Contains("as long as the vertices", LogType::Error));
    EXPECT_TRUE(quad.uv().empty());
}

TEST_F(MeshTest, NormalsFaceTheSideTheTrianglesWindClockwiseFrom) {
    // Seen from -Z (a camera looking along +Z), 0 -> 1 -> 2 runs clockwise.
    quad.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    quad.set_triangles({0, 1, 2});
    quad.RecalculateNormals();
    ASSERT_EQ(quad.normals().size(), 3u);
    // The edges (0, 1, 0) and (1, 1, 0) from vertex 0 have the cross product (0, 0, -1), which is
    // already of unit length.
    for (const Vector3& n : quad.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

}  // namespace
}  // namespace engine
