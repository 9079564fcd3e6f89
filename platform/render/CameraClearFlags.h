#pragma once

namespace engine {

// What a camera does to its target before drawing. Headless, Skybox clears to the
// background colour like SolidColor (there is no sky to draw).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine
