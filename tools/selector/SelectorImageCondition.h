/*
 * Declares an image filter whose two sprite lists, excluded and expected, are read by CullResult
 * to shrink the selector's shared results.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls selected UI images by the sprite they show.
class SelectorImageCondition : public SelectorCondition {
public:
    // An empty entry here removes images that show no sprite.
    std::vector<std::shared_ptr<engine::Sprite>> exceptSprites;
    // Left empty, this list sets no limit.
    std::vector<std::shared_ptr<engine::Sprite>> expectSprites;

    void Reset() override;
    void CullResult() override;
    void CullObjectByExceptSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void CullObjectByExpectSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
};

}  // namespace game
