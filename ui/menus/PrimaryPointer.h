#pragma once

namespace game {

// The primary pointer (mouse button 0 or a touch) went down this frame.
bool PrimaryPointerDown();

}  // namespace game
