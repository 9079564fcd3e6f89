#pragma once

namespace game {

// Which ends of two splines are joined.
enum class PathraSplineConnectorType { LastConnectFirst = 0, FirstConnectFirst = 1, LastConnectLast = 2 };

}  // namespace game
