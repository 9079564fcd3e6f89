#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace engine {

// The sprites a selectable with the sprite-swap transition shows in each state.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

}  // namespace engine
