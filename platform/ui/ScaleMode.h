#pragma once

namespace engine {

// How a texture drawn into a rectangle keeps or loses its aspect.
enum class ScaleMode { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

}  // namespace engine
