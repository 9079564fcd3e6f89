/*
 * Rewrites the material slots of the renderers that a renderer condition's selector has collected.
 * Reset binds the condition on the same object; Replace goes through it to the current result
 * list, so search and culls must have run before.
 */
#include "tools/selector/MaterialReplace.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "tools/selector/AssetEquality.h"
#include "tools/selector/RequireAs.h"

namespace game {

void MaterialReplace::Reset() { selector = gameObject()->GetComponent<SelectorRendererCondition>(); }

void MaterialReplace::Replace() {
    auto& results = selector->targetSelector->results;
    for (size_t r = 0; r < results.size(); ++r) {
        engine::Renderer& renderer = RequireAs<engine::Renderer>(results[r].get());
        std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
        // Pairs chain within one renderer: old A, B with new B, C turns a slot holding A into B
        // and then into C.
        for (size_t i = 0; i < oldMaterials.size(); ++i) {
            if (i >= newMaterials.size())
                throw std::out_of_range("MaterialReplace: no new material at index " + std::to_string(i) + " of " +
                                        std::to_string(newMaterials.size()));
            ReplaceMaterial(materials, oldMaterials[i], newMaterials[i]);
        }
        renderer.set_sharedMaterials(std::move(materials));
    }
}

void MaterialReplace::ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& materials,
                                      const std::shared_ptr<engine::Material>& oldMaterial,
                                      const std::shared_ptr<engine::Material>& newMaterial) {
    // An empty old material matches empty slots, so such a pair puts the new material there.
    for (auto& slot : materials)
        if (SameAsset(slot, oldMaterial)) slot = newMaterial;
}

}  // namespace game
