#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Quaternion, EulerRotatesAxesLeftHanded) {
    struct Case { Vector3 euler, v, expected; };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
    };
    for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
}

}  // namespace
}  // namespace engine
