#include "PhysicsFixture.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

class Queries : public PhysicsTest {
public:
    // Along +z from the origin: a trigger at z 3, a wall at z 6 (layer 8), a wall at z 9.
    Queries() {
        StaticBox("Zone", {0, 0, 3}, {2, 2, 1}, true);
        StaticBox("Near", {0, 0, 6}, {2, 2, 1})->set_layer(8);
        StaticBox("Far", {0, 0, 9}, {2, 2, 1});
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
};

TEST_F(Queries, RaycastReportsTheNearestSolidWithItsPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 5.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform, hit.collider->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.0f, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction finds nothing";
}

TEST_F(Queries, LayerMasksFilterEveryKindOfCast) {
    uint32_t notNear = kAllLayers & ~(1u << 8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, notNear, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Far");
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, notNear, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_NEAR(hit.distance, 8.0f, 0.05f) << "the centre stops a radius short of the face";
    EXPECT_FALSE(Physics::Linecast({0, 0, 4}, {0, 0, 8}, 1u << 0));
    EXPECT_TRUE(Physics::Linecast({0, 0, 4}, {0, 0, 8}, 1u << 8));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 1.0f, 1u << 8).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 6}, 1.0f, 1u << 0).empty());
}

TEST_F(Queries, RaycastAllIncludesTriggersOnlyWhenAsked) {
    struct Case {
        QueryTriggerInteraction triggers;
        bool global;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {QueryTriggerInteraction::Ignore, true, {"Near", "Far"}},
        {QueryTriggerInteraction::Collide, false, {"Zone", "Near", "Far"}},
        {QueryTriggerInteraction::UseGlobal, true, {"Zone", "Near", "Far"}},
        {QueryTriggerInteraction::UseGlobal, false, {"Near", "Far"}},
    };
    for (const Case& c : cases) {
        Physics::set_queriesHitTriggers(c.global);
        EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, c.triggers)), c.expected);
    }
}

TEST_F(Queries, HitsOnABodyNameTheChildColliderAndTheBody) {
    GameObject* car = world.Create("Car");
    car->transform()->set_position({5, 0, 0});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    GameObject* cube = world.Create("ParkCube");
    cube->transform()->SetParent(car->transform(), false);
    cube->transform()->set_localPosition({0, 0, 2});
    cube->AddComponent<BoxCollider>();
    car->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 5, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "ParkCube");
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, car->transform());
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, car->GetComponent<SphereCollider>());
}

TEST_F(Queries, CastsSeeStaticCollidersWhereGameCodeMovedThem) {
    GameObject* far = GameObject::Find("Far");
    far->transform()->set_position({0, 0, 20});
    Seconds(0.02);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    far->transform()->set_localScale({1, 1, 4});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f) << "a new scale rebuilds the shape";
}

// Only colliders whose transforms may have moved are placed again at a step, so each way game
// code moves one must reach the simulation: through a parent, a new parent, or a body that
// carries it.
TEST_F(PhysicsTest, CollidersMovedThroughTheirParentsAreHitAndMetWhereTheyNowAre) {
    Ground();
    GameObject* holder = world.Create("Holder");
    holder->transform()->set_position({0, 5, 0});
    GameObject* shelf = StaticBox("Shelf", {0, 5, 0}, {2, 0.2f, 2});
    shelf->transform()->SetParent(holder->transform());
    auto topAt = [](Vector3 above) {
        RaycastHit hit;
        bool found = Physics::Raycast(above, {0, -1, 0}, hit, 20, kAllLayers, QueryTriggerInteraction::Collide);
        if (!found) return std::string("nothing");
        char y[16];
        // A ray stops up to a centimetre short; adding zero turns a rounded -0 into 0.
        std::snprintf(y, sizeof y, "%.1f", std::round(hit.point.y * 10.0f) / 10.0f + 0.0f);
        return hit.collider->name() + "@" + y;
    };
    ASSERT_EQ(topAt({0, 10, 0}), "Shelf@5.1");
    Seconds(0.02);

    holder->transform()->set_position({10, 3, 0});
    Seconds(0.02);
    EXPECT_EQ(topAt({10, 10, 0}), "Shelf@3.1");
    EXPECT_EQ(topAt({0, 10, 0}), "Ground@0.0");
    Rigidbody* box = DynamicBox("Box", {10, 5, 0});
    Seconds(2);
    EXPECT_NEAR(box->position().y, 3.6f, 0.05f) << "it lands on the shelf's new place";

    GameObject* other = world.Create("Other");
    other->transform()->set_position({-10, 2, 0});
    shelf->transform()->SetParent(other->transform(), false);
    Seconds(0.02);
    EXPECT_EQ(topAt({-10, 10, 0}), "Shelf@2.1");
    EXPECT_EQ(topAt({10, 3.05f, 0}), "Ground@0.0") << "from under the box the shelf was on";

    // A trigger carried by a falling body.
    Rigidbody* crate = DynamicBox("Crate", {-30, 6, 0});
    GameObject* sensor = StaticBox("Sensor", {-30, 7, 0}, {0.6f, 0.6f, 0.6f}, true);
    sensor->transform()->SetParent(crate->transform());
    Seconds(2);
    EXPECT_EQ(topAt({-30, 10, 0}), "Sensor@1.8");

    // The content loader may swap an object's transform for one of another kind.
    GameObject* sign = StaticBox("Sign", {40, 1, 0}, {1, 1, 1});
    sign->ReplaceTransform(std::make_unique<Transform>());
    sign->transform()->set_position({40, 2, 0});
    Seconds(0.02);
    EXPECT_EQ(topAt({40, 10, 0}), "Sign@2.5");
    GameObject::DestroyImmediate(sign);

    // Moved, then gone before the step that would place it.
    other->transform()->set_position({-10, 4, 0});
    GameObject::DestroyImmediate(shelf);
    Seconds(0.02);
    other->transform()->set_position({-10, 6, 0});
    Seconds(0.02);
    EXPECT_EQ(topAt({-10, 10, 0}), "Ground@0.0");
}

TEST_F(Queries, CollidersBuiltFromContentTakeTheirWrittenSettings) {
    // As the content loader does: an inactive object, components by name, fields by
    // address, then activation.
    GameObject* go = world.Create("Loaded");
    go->SetActive(false);
    go->transform()->set_position({30, 0, 0});
    Component* box = go->AddComponent("BoxCollider");
    ASSERT_NE(box, nullptr);
    const TypeInfo* type = world.engine().types().TypeOf(*box);
    ASSERT_NE(type, nullptr);
    *static_cast<Vector3*>(type->FindField("size")->address(*box)) = {4, 6, 4};
    *static_cast<bool*>(type->FindField("isTrigger")->address(*box)) = true;
    go->SetActive(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 10, 0}, {0, -1, 0}, hit, 20, kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({30, 10, 0}, {0, -1, 0}, 20, kAllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(Queries, MeshColliderIsHitOnItsTriangles) {
    GameObject* ramp = world.Create("Ramp");
    ramp->transform()->set_position({20, 0, 0});
    auto* mesh = ramp->AddComponent<MeshCollider>();
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    world.log().Clear();
    mesh->SetMesh({{0, 0, 0}}, {0, 0, 5});
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
}

// Shapes piled as scenery is: a lot on the ground, a plate sunk in a block, a rotated crate, a
// ball, a post, a ramp of triangles and a parked car. Raycast keeps only the nearest hit, casts
// at convex shapes nearest box first and gives up on a cast once it cannot beat the nearest
// hit so far; RaycastAll casts at every shape on the way to its end.
class StackedScenery : public PhysicsTest {
public:
    StackedScenery() {
        Ground();
        StaticBox("Lot", {0, 0.1f, 0}, {10, 0.2f, 10});
        StaticBox("Block", {20, 1, 0}, {4, 2, 4});
        StaticBox("Plate", {20, 2.005f, 0}, {2, 0.02f, 2});
        StaticBox("Crate", {0, 1, 20}, {2, 2, 2})->transform()->set_rotation(Quaternion::Euler({0, 45, 30}));
        GameObject* ball = world.Create("Ball");
        ball->transform()->set_position({-20, 1, 0});
        ball->AddComponent<SphereCollider>()->set_radius(1.0f);
        GameObject* post = world.Create("Post");
        post->transform()->set_position({-20, 1, 20});
        post->AddComponent<CapsuleCollider>()->set_radius(0.3f);
        GameObject* ramp = world.Create("Ramp");
        ramp->transform()->set_position({0, 0.1f, -20});
        ramp->AddComponent<MeshCollider>()->SetMesh({{-3, 0, -3}, {3, 0, -3}, {3, 1, 3}, {-3, 1, 3}}, {0, 2, 1, 0, 3, 2});
        StaticBox("RampBase", {0, 0.2f, -20}, {2, 0.4f, 6});
        GameObject* car = world.Create("Car");
        car->transform()->set_position({20, 0.6f, 20});
        car->AddComponent<BoxCollider>()->set_size({2, 1, 4});
        car->AddComponent<Rigidbody>()->set_isKinematic(true);
        StaticBox("Bay", {20, 0.05f, 20}, {3, 0.1f, 5});
    }
};

TEST_F(StackedScenery, RaycastAnswersAsTheNearestOfEveryHitOnTheWay) {
    struct Ray {
        Vector3 origin, direction;
        float length;
        const char* nearest;
    };
    const Ray rays[] = {
        {{0, 1, 0}, {0, -1, 0}, 1.5f, "Lot"},          // the lot above the ground it sinks into
        {{4.99f, 0.5f, 4.99f}, {0, -1, 0}, 1, "Lot"},  // on the lot's corner
        {{5.02f, 0.5f, 0}, {0, -1, 0}, 1, "Ground"},   // just beside it, inside its grown box
        {{0, 0.15f, 0}, {0, -1, 0}, 1, "Ground"},      // from inside the lot, which it does not see
        {{-8, 3, 0}, {1, -0.3f, 0}, 20, "Lot"},         // slanting onto the lot's face
        {{20, 5, 0}, {0, -1, 0}, 10, "Plate"},         // the plate's top stands 1.5 cm proud of the block
        {{21.5f, 5, 0}, {0, -1, 0}, 10, "Block"},
        {{0, 5, 20}, {0, -1, 0}, 10, "Crate"},
        {{-3, 1, 20}, {1, 0, 0}, 10, "Crate"},
        {{-20, 5, 0}, {0, -1, 0}, 10, "Ball"},
        {{-20.99f, 5, 0}, {0, -1, 0}, 10, "Ball"},     // grazing the ball's side
        {{-20, 5, 20}, {0, -1, 0}, 10, "Post"},
        {{0, 3, -20}, {0, -1, 0}, 5, "Ramp"},           // triangles above the box under them
        {{0, 3, -22.5f}, {0, -1, 0}, 5, "RampBase"},
        {{20, 3, 20}, {0, -1, 0}, 5, "Car"},           // a body's compound above a static pad
        {{60, 3, 60}, {0, -1, 0}, 5, "Ground"},
    };
    for (const Ray& r : rays) {
        std::vector<RaycastHit> all = Physics::RaycastAll(r.origin, r.direction, r.length);
        ASSERT_FALSE(all.empty()) << r.nearest;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(r.origin, r.direction, hit, r.length)) << r.nearest;
        EXPECT_EQ(all.front().collider->name(), r.nearest) << "the scene is laid out as meant";
        EXPECT_EQ(hit.collider, all.front().collider) << r.nearest;
        EXPECT_EQ(hit.distance, all.front().distance) << r.nearest;
        EXPECT_EQ(hit.point, all.front().point) << r.nearest;
        EXPECT_EQ(hit.normal, all.front().normal) << r.nearest;
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({60, 3, 60}, {0, -1, 0}, hit, 2.9f)) << "the ground lies beyond the ray's end";
}

}  // namespace
}  // namespace engine
