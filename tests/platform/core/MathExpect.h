/*
 * Comparison helpers shared by the math tests, reporting vector mismatches by component and
 * comparing quaternions as rotations.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine::testing {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
    EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
}

// Same rotation (q and -q count as the same).
inline void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tol = 1e-6f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so 1 and
    // -1 both mean equal.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, tol)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

}  // namespace engine::testing
