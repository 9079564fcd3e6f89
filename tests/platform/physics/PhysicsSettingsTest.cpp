/*
 * Parses physics settings from JSON text, applies them and reads the result back through Physics,
 * also checking that bad input is logged.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

TEST(PhysicsSettings, TheCollisionMatrixAndGravityComeFromSettings) {
    testing::World world;
    // The second pair is refused and reported by its zero-based index, 1, while the valid pair
    // before it still takes effect.
    auto s = PhysicsSettings::FromJsonText(R"({"gravity": [0, -20, 0], "ignoreLayerCollisions": [[8, 9], [8, 40]]})");
    EXPECT_TRUE(world.log().Contains("/ignoreLayerCollisions/1 must be two layers", LogType::Error));
    s.Apply();
    EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    PhysicsSettings::FromJsonText("[");
    EXPECT_TRUE(world.log().Contains("not a JSON object", LogType::Error));
}

}  // namespace
}  // namespace engine
