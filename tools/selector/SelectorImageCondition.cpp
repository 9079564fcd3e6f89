/*
 * Narrows a selection of images by two sprite lists. CullResult first removes images showing an
 * excluded sprite, then keeps those showing an expected one, so a sprite in both lists is removed.
 */
#include "tools/selector/SelectorImageCondition.h"

#include "platform/ui/Image.h"
#include "tools/selector/AssetEquality.h"
#include "tools/selector/RequireAs.h"

namespace game {

void SelectorImageCondition::Reset() {
    SelectorCondition::Reset();
    if (targetSelector) targetSelector->targetTypeName = "Image";
}

void SelectorImageCondition::CullResult() {
    if (!PrepareResults()) return;
    for (const auto& sprite : exceptSprites) CullObjectByExceptSprite(sprite);
    // An empty expect list means no limit; without this check KeepWhere would remove every entry.
    if (!expectSprites.empty()) CullObjectByExpectSprite(expectSprites);
}

void SelectorImageCondition::CullObjectByExceptSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    RemoveWhere([&sprite](Entry e) { return SameAsset(RequireAs<engine::Image>(e).sprite, sprite); });
}

void SelectorImageCondition::CullObjectByExpectSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    KeepWhere([&sprites](Entry e) { return ContainsAsset(sprites, RequireAs<engine::Image>(e).sprite); });
}

}  // namespace game
