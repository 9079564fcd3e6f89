#pragma once

namespace engine {

// How a rotation tween reads its Euler target.
enum class RotateMode {
    Fast,           // the shortest way to the target orientation, never beyond 360 degrees
    FastBeyond360,  // the Euler angles move straight to the target, so 720 turns twice
    WorldAxisAdd,   // the angles are added about the axes of the parent (or world) space
    LocalAxisAdd,   // the angles are added about the object's own axes
};

}  // namespace engine
