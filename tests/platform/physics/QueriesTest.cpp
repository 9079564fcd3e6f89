#include "PhysicsFixture.h"

#include <cmath>
#include <cstdio>
#include <memory>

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

}  // namespace
}  // namespace engine
