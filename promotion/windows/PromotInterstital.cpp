/*
 * Answers the base window's two questions from the manager's interstitial calls; with no manager
 * it reports not ready and offers no game.
 */
#include "promotion/windows/PromotInterstital.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

bool PromotInterstital::IsPromotInfoReady() {
    PromotSystemManagers* manager = Manager();
    return manager && manager->IsPromotInterstitialReady();
}

PromotItem::GamePtr PromotInterstital::GetPromotInfo(const GamePtr& avoid) {
    PromotSystemManagers* manager = Manager();
    return manager ? manager->GetPromotInterstitialInfo(true, avoid) : nullptr;
}

}  // namespace game::PromotSystem
