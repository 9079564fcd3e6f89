#pragma once

namespace game {

// Which engine step moves the follow camera.
enum class SmoothFollowUpdateType {
    Update = 0,       // the per-frame pass
    LateUpdate = 1,   // after each frame's updates
    FixedUpdate = 2,  // each physics step
};

}  // namespace game
