/*
 * Formats the components with one decimal each, in parentheses, in the order x, y, z and then w.
 */
#include "vehicles/VectorText.h"

#include "platform/core/Format.h"

namespace game {

std::string VectorText(const engine::Vector3& v) { return engine::Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }

std::string QuaternionText(const engine::Quaternion& q) {
    return engine::Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", q.x, q.y, q.z, q.w);
}

}  // namespace game
