#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "tools/selector/SelectorRendererCondition.h"

namespace game {

// Swaps materials on every renderer left in the selection of the renderer condition beside it:
// entry i of `oldMaterials` becomes entry i of `newMaterials`, pairs applied in order.
class MaterialReplace : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> oldMaterials;
    std::vector<std::shared_ptr<engine::Material>> newMaterials;
    engine::Ref<SelectorRendererCondition> selector;

    void Reset();
    // Every renderer is written back, changed or not. Fewer new materials than old ones stop
    // the command with a range error at the first missing one, renderers before it written.
    void Replace();
    static void ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& materials,
                                const std::shared_ptr<engine::Material>& oldMaterial,
                                const std::shared_ptr<engine::Material>& newMaterial);
};

}  // namespace game
