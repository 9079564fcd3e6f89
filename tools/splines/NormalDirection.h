#pragma once

namespace game {

// Which faces of a made mesh get triangles: bit 1 the front ones, bit 2 the back ones.
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };

inline bool HasFront(NormalDirection d) { return (static_cast<int>(d) & 1) != 0; }
inline bool HasBack(NormalDirection d) { return (static_cast<int>(d) & 2) != 0; }

}  // namespace game
