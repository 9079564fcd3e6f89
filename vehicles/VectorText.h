#pragma once

#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace game {

// Vectors and rotations as the game's debug lines and labels show them: "(1.0, 0.0, 2.5)".
std::string VectorText(const engine::Vector3& v);
std::string QuaternionText(const engine::Quaternion& q);

}  // namespace game
