/*
 * Drives a slot's two sets of decorations from one flag, the second set by its negation.
 */
#include "promotion/video/PromotVideoPlayerStates.h"

namespace game::PromotSystem {
namespace {

void Enable(const std::vector<engine::Ref<engine::Behaviour>>& list, bool flag) {
    for (const auto& b : list)
        if (b && b->enabled() != flag) b->set_enabled(flag);
}

void Activate(const std::vector<engine::Ref<engine::GameObject>>& list, bool flag) {
    for (const auto& go : list)
        if (go && go->activeSelf() != flag) go->SetActive(flag);
}

}  // namespace

void PromotVideoPlayerStates::SetTargetState(bool availableState) {
    // Within each pair the unavailable list goes last, so an entry placed in both ends off for
    // true and on for false.
    Enable(availableBehaviours, availableState);
    Enable(unAvailableBehaviours, !availableState);
    Activate(availableItems, availableState);
    Activate(unAvailableItems, !availableState);
}

}  // namespace game::PromotSystem
