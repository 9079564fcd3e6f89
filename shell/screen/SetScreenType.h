/*
 * Choices for SetScreen's setType, which starts as SetMobileResolutionScale.
 */
#pragma once

namespace game {

enum class SetScreenType : int {
    DontSet = 0,
    SetMobileResolutionScale = 1,
    SetDesignResolutionScale = 2,
};

}  // namespace game
