#pragma once

namespace game::JointItems {

// Which clock a joint steps on.
enum class UpdateType : int { Normal = 0, IgnoreTimeScale = 1, Fixed = 2 };

}  // namespace game::JointItems
