/*
 * Checks when a renderer counts as seen by the main camera and which calls its object gets for it.
 * The fixture puts a cube behind a camera at the origin; a test then moves the cube or changes a
 * setting, steps the World and compares the calls the Watcher noted. Events empties that list as
 * it reads it, so each check sees only the calls since the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

struct Watcher : Behaviour {
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

std::shared_ptr<Mesh> UnitCube() {
    auto mesh = std::make_shared<Mesh>("cube");
    std::vector<Vector3> v;
    // The bits of i choose the sign on each axis: i = 5 gives (0.5, -0.5, 0.5). Vertices 0 to 3
    // therefore lie at z = -0.5 and 4 to 7 at z = 0.5.
    for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    mesh->set_vertices(v);
    // Only the two faces across z have triangles; the eight vertices already span the full cube.
    mesh->set_triangles({0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7});
    return mesh;
}

class VisibilityTest : public ::testing::Test {
public:
    testing::World world;
    Camera* cam = nullptr;
    GameObject* box = nullptr;
    MeshRenderer* renderer = nullptr;
    Watcher* watcher = nullptr;

    void SetUp() override {
        GameObject* c = world.Create("Main Camera");
        c->set_tag("MainCamera");
        cam = c->AddComponent<Camera>();  // at the origin, looking along +Z
        cam->farClipPlane = 100;
        box = world.Create("box");
        box->AddComponent<MeshFilter>()->set_sharedMesh(UnitCube());
        renderer = box->AddComponent<MeshRenderer>();
        watcher = box->AddComponent<Watcher>();
        box->transform()->set_position({0, 0, -20});  // behind the camera
    }
    std::vector<std::string> Events() {
        auto e = watcher->events;
        watcher->events.clear();
        return e;
    }
};

TEST_F(VisibilityTest, EnteringAndLeavingTheMainCamerasViewSendsOneCallEach) {
    world.Step(2);
    // Starting out of view is no change, so no "invisible" call is sent.
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(renderer->isVisible());

    box->transform()->set_position({0, 0, 20});
    // Three frames in view must still give a single call.
    world.Step(3);
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});
    EXPECT_TRUE(renderer->isVisible());

    // Just past the left edge of a 60-degree, 16:9 view at depth 20, then beyond the far plane.
    box->transform()->set_position({-21.8f, 0, 20});
    // Half the view's width is depth × tan 30° × 16/9: about 20.5 at depth 20 and 21.0 at the
    // cube's far face. The cube's nearest side is at x = -21.3, so it is fully outside.
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"invisible"});
    box->transform()->set_position({-20, 0, 20});  // the box's edge pokes in
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});
    // The cube's near face is at 100.5, just beyond the far plane at 100.
    box->transform()->set_position({0, 0, 101});
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"invisible"});
}

TEST_F(VisibilityTest, DisabledRenderersMaskedLayersAndCullDistancesAreNotSeen) {
    box->transform()->set_position({0, 0, 30});
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});

    // The box stays where it is, so the calls that follow come from the renderer's switch alone.
    renderer->set_enabled(false);
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"invisible"});
    renderer->set_enabled(true);
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});

    box->set_layer(31);
    // This mask has each bit set but bit 31, the box's layer; -1 below sets them all.
    cam->cullingMask = 0x7fffffff;
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"invisible"});
    cam->cullingMask = -1;
    // The box is 30 away, so the limit of 25 keeps it hidden though the mask now lets it through,
    // and no call is sent. The limit of 35 then shows it.
    cam->layerCullDistances[31] = 25;
    world.Step();
    EXPECT_TRUE(Events().empty());
    cam->layerCullDistances[31] = 35;
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});

    // Without a main camera nothing is visible.
    cam->gameObject()->set_tag("Untagged");
    world.Step();
    EXPECT_EQ(Events(), std::vector<std::string>{"invisible"});
}

TEST_F(VisibilityTest, AWatcherThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void OnBecameVisible() override { throw NullReferenceError("missing projector"); }
    };
    // Thrower and Watcher sit on the same object, so an error in one must not cost the other its
    // call.
    box->AddComponent<Thrower>();
    box->transform()->set_position({0, 0, 10});
    world.Step();
    EXPECT_TRUE(world.log().Contains("missing projector", LogType::Error));
    EXPECT_EQ(Events(), std::vector<std::string>{"visible"});
}

}  // namespace
}  // namespace engine
