/*
 * Lists the shadow casting choices a renderer can hold.
 */
#pragma once

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

}  // namespace engine
