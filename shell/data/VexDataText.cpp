/*
 * Fetches the table text through the engine's resource loader and returns it as a string the
 * caller owns.
 */
#include "shell/data/VexDataText.h"

#include "platform/runtime/Resources.h"
#include "platform/runtime/TextAsset.h"

namespace game {

std::optional<std::string> LoadVexDataText() {
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>("vex_data");
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace game
