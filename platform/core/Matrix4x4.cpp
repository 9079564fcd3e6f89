/*
 * Builds, combines and inverts 4x4 transforms and applies them to points and vectors. TRS is the
 * common base: Translate, Rotate, Scale and LookAt call it with neutral values for the parts they
 * do not set. Element, row and column access by index first goes through InRange, which logs a bad
 * index and lets the caller fall back, while the arithmetic indexes m directly. Only the setters
 * and the mutable element operator change a matrix in place; the other operations return a new
 * one.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

namespace {
bool InRange(int row, int column) {
    if (row >= 0 && row <= 3 && column >= 0 && column <= 3) return true;
    Debug::LogError("Matrix4x4 element (" + std::to_string(row) + ", " + std::to_string(column) +
                    ") is out of range; rows and columns are 0 to 3");
    return false;
}
}  // namespace

// A bad index still has to yield a reference that outlives the call, hence a thread_local float
// and not a plain local. Two bad references taken on one thread name the same float.
float& Matrix4x4::operator()(int row, int column) {
    if (InRange(row, column)) return m[row + 4 * column];
    thread_local float scratch;
    // Clears what an earlier stray write left behind, so a bad read sees 0.
    scratch = 0;
    return scratch;
}

float Matrix4x4::operator()(int row, int column) const {
    return InRange(row, column) ? m[row + 4 * column] : 0.0f;
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

// Each of the first three columns is the image of one scaled axis, which gives translation *
// rotation * scale without two matrix products. With no rotation and scale (2, 1, 1), column 0
// starts 2, 0, 0.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r;
    r.SetColumn(0, rotation * Vector3(scale.x, 0, 0));
    r.SetColumn(1, rotation * Vector3(0, scale.y, 0));
    r.SetColumn(2, rotation * Vector3(0, 0, scale.z));
    r.SetColumn(3, Vector4(position.x, position.y, position.z, 1));
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
Matrix4x4 Matrix4x4::Scale(const Vector3& v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // Dividing by 360 instead of 180 halves the angle while turning it into radians: 90 degrees
    // gives the tangent of 45, so t and f are both 1.
    double t = std::tan(fovDeg * 3.14159265358979323846 / 360.0);
    // Each of these values would end in a division by zero or a NaN below; the finite test also
    // catches a NaN field of view.
    if (aspect == 0 || std::isnan(aspect) || zNear == zFar || t == 0 || !std::isfinite(t)) {
        Debug::LogError("Matrix4x4.Perspective needs a field of view in (0, 180), a non-zero aspect and near != far");
        return identity();
    }
    double f = 1.0 / t;
    Matrix4x4 r;
    r(0, 0) = static_cast<float>(f / aspect);
    r(1, 1) = static_cast<float>(f);
    // With near 1 and far 3 this is -2 and the next term -3. A point at z = -1 gets depth 2 - 3 =
    // -1 over w = 1, and one at z = -3 gets 6 - 3 = 3 over w = 3, so the planes land on -1 and 1.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Copies -z into w, so the divide in MultiplyPoint shrinks distant points.
    r(3, 2) = -1;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        Debug::LogError("Matrix4x4.Ortho needs left != right, bottom != top and near != far");
        return identity();
    }
    // Starting from identity keeps the bottom row 0, 0, 0, 1, so w stays 1 and nothing shrinks
    // with distance. For left 0 and right 10 the x scale is 0.2 and the offset -1, which sends 0
    // to -1 and 10 to 1.
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When `from` equals `to` the direction is zero and LookRotation gives identity, leaving a
    // plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double: TRS chains with large translations lose too much in float.
    double a[16], inv[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    // inv collects the adjugate (transposed cofactors), still undivided. The index pattern suits
    // row-major and column-major storage alike, because the inverse of a transpose is the
    // transpose of the inverse; input and output only have to agree.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix is the determinant, so four finished
    // cofactors are reused.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // r is still all zeros here. The limit is absolute: a uniform scale of 1e-11 has determinant
    // 1e-33 and counts as singular. Overflow and NaN inputs also end here.
    if (std::fabs(det) < 1e-30 || !std::isfinite(det)) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

// For a pure rotation this equals the inverse, at far less cost.
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[col + 4 * row] = m[row + 4 * col];
    return r;
}

float Matrix4x4::determinant() const {
    // Determinant of rows 1 to 3 without column skipCol; c lists the three columns kept, in
    // ascending order, which the signs below depend on.
    auto minor3 = [this](int skipCol) {
        int c[3], n = 0;
        for (int i = 0; i < 4; ++i)
            if (i != skipCol) c[n++] = i;
        auto e = [this](int row, int col) { return static_cast<double>(m[row + 4 * col]); };
        return e(1, c[0]) * (e(2, c[1]) * e(3, c[2]) - e(2, c[2]) * e(3, c[1])) -
               e(1, c[1]) * (e(2, c[0]) * e(3, c[2]) - e(2, c[2]) * e(3, c[0])) +
               e(1, c[2]) * (e(2, c[0]) * e(3, c[1]) - e(2, c[1]) * e(3, c[0]));
    };
    double det = 0;
    // Expands along row 0, whose elements sit at m[4 * col], with signs +, -, +, -. The sum stays
    // in double until the final cast.
    for (int col = 0; col < 4; ++col) det += (col % 2 ? -1.0 : 1.0) * m[4 * col] * minor3(col);
    return static_cast<float>(det);
}

// The comparison has no tolerance, so a matrix multiplied by its inverse may fail this test
// through rounding alone.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector4 Matrix4x4::GetColumn(int i) const {
    // The fixed 0 only fills the unused index; column 4 is logged as element (0, 4).
    if (!InRange(0, i)) return {};
    return {m[4 * i], m[1 + 4 * i], m[2 + 4 * i], m[3 + 4 * i]};
}

Vector4 Matrix4x4::GetRow(int i) const {
    if (!InRange(i, 0)) return {};
    return {m[i], m[i + 4], m[i + 8], m[i + 12]};
}

void Matrix4x4::SetColumn(int i, const Vector4& v) {
    if (!InRange(0, i)) return;
    for (int row = 0; row < 4; ++row) m[row + 4 * i] = v[row];
}

void Matrix4x4::SetRow(int i, const Vector4& v) {
    if (!InRange(i, 0)) return;
    for (int col = 0; col < 4; ++col) m[i + 4 * col] = v[col];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
    // A zero w, as for a point in the camera plane of a perspective matrix, has no finite image,
    // so the undivided coordinates are returned.
    return r.w != 0 ? Vector3(r.x / r.w, r.y / r.w, r.z / r.w) : Vector3(r.x, r.y, r.z);
}

// Agrees with MultiplyPoint only while the bottom row is 0, 0, 0, 1; a Perspective matrix needs
// the full version.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// The product applies b first, then a: (a * b) * v matches a * (b * v) up to rounding. Summing
// into a separate r keeps `a = a * b` correct.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[row + 4 * k] * b.m[k + 4 * col];
            r.m[row + 4 * col] = s;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = a.m[row] * v.x + a.m[row + 4] * v.y + a.m[row + 8] * v.z + a.m[row + 12] * v.w;
    return r;
}

// Follows float comparison: 0 equals -0, and a matrix holding a NaN is not even equal to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
