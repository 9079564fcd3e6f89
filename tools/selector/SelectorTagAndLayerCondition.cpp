/*
 * Narrows the prepared results in four passes: excluded tags, expected tags, excluded layers,
 * expected layers. Each pass sees what the one before it left, so an exclusion wins over an
 * expectation.
 */
#include "tools/selector/SelectorTagAndLayerCondition.h"

#include <algorithm>

#include "shell/ExtensityMethod.h"
#include "tools/selector/RequireAs.h"

namespace game {
namespace {

engine::GameObject* ObjectOf(SelectorCondition::Entry e) { return RequireAs<engine::Component>(e).gameObject(); }

bool TagContains(SelectorCondition::Entry e, const std::string& part) {
    return ObjectOf(e)->tag().find(part) != std::string::npos;
}

}  // namespace

void SelectorTagAndLayerCondition::CullResult() {
    if (!PrepareResults()) return;
    for (const std::string& tag : exceptTags) {
        // An empty string is found in every tag, so without this skip one blank entry would remove
        // the whole selection.
        if (tag.empty()) continue;
        RemoveWhere([&tag](Entry e) { return TagContains(e, tag); });
    }
    if (!expectTags.empty()) {
        // One matching part is enough: with the parts Enemy and Boss, the tag BigBoss stays.
        KeepWhere([this](Entry e) {
            return std::any_of(expectTags.begin(), expectTags.end(),
                               [e](const std::string& tag) { return TagContains(e, tag); });
        });
    }
    // Masks are unsigned, so bit 31 stands for layer 31.
    if (exceptLayers != 0)
        RemoveWhere([this](Entry e) {
            return ExtensityMethod::IsInLayerMask(ObjectOf(e), static_cast<uint32_t>(exceptLayers));
        });
    // With an except mask of 4 and an expect mask of 12 (bits 2 and 3), layer 3 is what remains.
    if (expectLayers != 0)
        KeepWhere([this](Entry e) {
            return ExtensityMethod::IsInLayerMask(ObjectOf(e), static_cast<uint32_t>(expectLayers));
        });
}

}  // namespace game
