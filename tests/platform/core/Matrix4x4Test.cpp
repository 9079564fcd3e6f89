/*
 * Checks 4x4 matrices against results worked out separately, by quaternion and vector math or by
 * hand. A shared table of position, rotation and scale cases drives the transform and inverse
 * tests; the others cover product order, element access, projections and LookAt. Bad indices and
 * unusable projection arguments must log an error and give a defined result, so those tests
 * capture the log and count the errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Matrix4x4.h"
#include "tests/platform/core/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectNear;

void ExpectNearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tol = 1e-4f) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(actual(row, col), expected(row, col), tol) << row << "," << col;
}

struct TrsCase { Vector3 position; Vector3 euler; Vector3 scale; };
// The last case mirrors z with a negative scale, so its determinant is negative: 0.1 * 4 * -1 =
// -0.4.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-5, 0.5f, 100}, {30, -60, 45}, {1, 3, 0.5f}},
    {{1000, -200, 50}, {10, 200, 350}, {0.1f, 4, -1}},
};

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p(0.5f, -2, 3);
    for (const auto& c : kTrsCases) {
        Quaternion rot = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        // Worked out without a matrix, so a wrong order of scale, rotation and translation inside
        // TRS would show up.
        Vector3 expected = c.position + rot * Vector3::Scale(c.scale, p);
        ExpectNear(m.MultiplyPoint3x4(p), expected, 1e-3f);
        ExpectNear(m.MultiplyPoint(p), expected, 1e-3f);
        // Directions take the rotation and scale but not the position.
        ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(c.scale, p), 1e-3f);
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
}

TEST(Matrix4x4, InverseUndoesTheMatrix) {
    for (const auto& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Far positions and small scales cost float precision in the translation column.
        float minScale = std::min({std::fabs(c.scale.x), std::fabs(c.scale.y), std::fabs(c.scale.z)});
        // For the last case the position is about 1021 long and the smallest scale is 0.1, so the
        // tolerance grows to about 0.0103.
        float tol = 1e-4f + 1e-6f * c.position.magnitude() / minScale;
        ExpectNearMatrix(m.inverse() * m, Matrix4x4::identity(), tol);
        ExpectNearMatrix(m * m.inverse(), Matrix4x4::identity(), tol);
    }
    // A zero scale on y makes the determinant 0; the inverse is then the zero matrix.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero()) << "a singular matrix has no inverse";
}

TEST(Matrix4x4, ProductAppliesTheRightOperandFirst) {
    Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Turning first sends forward to +X, and the move adds 10, giving 11. In the other order (10,
    // 0, 1) is turned as a whole, giving (1, 0, -10).
    ExpectNear((move * turn).MultiplyPoint(Vector3::forward()), {11, 0, 0});
    ExpectNear((turn * move).MultiplyPoint(Vector3::forward()), {1, 0, -10});
    ExpectNear(Vector3(move * Vector4(1, 2, 3, 1)), {11, 2, 3});
}

TEST(Matrix4x4, ColumnsRowsAndTranspose) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {4, 5, 6});
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(1, 2, 3, 1));
    m.SetColumn(1, Vector4(7, 8, 9, 0));
    // Indices are row, then column, so this reads the third entry of the column just set.
    EXPECT_EQ(m(2, 1), 9);
    m.SetRow(3, Vector4(0, 0, 0, 2));
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 2));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());

    LogCapture log;
    // Even a bad index must yield something that can be assigned to; the write must not reach the
    // matrix.
    m(4, 0) = 99;
    m.SetColumn(-1, Vector4::one());
    EXPECT_EQ(m.GetRow(7), Vector4::zero());
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 2)) << "bad indices change nothing";
    // One error each for the element write, SetColumn and GetRow.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST(Matrix4x4, ProjectionsMapTheFrustumToGlClipSpace) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the height of the near plane: 0.5 * tan(30°) is about 0.289. The corner point
    // multiplies it by the aspect to get x.
    float halfHeight = zNear * std::tan(fov * 0.5f * 3.14159265f / 180);
    // The view looks down -Z, and depth runs from -1 at the near plane to 1 at the far plane.
    ExpectNear(p.MultiplyPoint({0, 0, -zNear}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -zFar}), {0, 0, 1});
    ExpectNear(p.MultiplyPoint({halfHeight * aspect, halfHeight, -zNear}), {1, 1, -1});

    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    ExpectNear(o.MultiplyPoint({-4, -2, -1}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 2, -11}), {1, 1, 1});

    LogCapture log;
    // An aspect of 0, and below it equal left and right edges, would divide by zero; both give the
    // identity and log an error.
    EXPECT_TRUE(Matrix4x4::Perspective(60, 0, 1, 10).isIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(0, 0, 0, 1, 0, 1).isIdentity());
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt({1, 0, 0}, {1, 0, -5}, Vector3::up());
    // The matrix takes object space to world space, so the origin lands on the object's position;
    // it is not a view matrix.
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1, 0, 0});
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::back());
    ExpectNear(m.MultiplyVector(Vector3::up()), Vector3::up());
}

}  // namespace
}  // namespace engine
