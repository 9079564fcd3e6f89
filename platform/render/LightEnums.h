/*
 * Numbers the kinds of light and shadow with explicit values.
 */
#pragma once

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

}  // namespace engine
