#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// Digit images and the sprites they show, as scene data.
struct intImageItem {
    std::vector<engine::Ref<engine::Image>> placeImage;
    std::vector<std::shared_ptr<engine::Sprite>> nums;
};

}  // namespace game
