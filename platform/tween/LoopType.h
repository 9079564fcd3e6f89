#pragma once

namespace engine {

// How a looping tween begins its next loop.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play back towards the start value, then forward again
    Incremental,  // carry on from the end value by the same change each loop
};

}  // namespace engine
