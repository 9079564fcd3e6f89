/*
 * Ties the base window's display cycle to the manager's full-screen interstitial calls; without a
 * manager it reports not ready, so the base keeps checking.
 */
#include "promotion/windows/PromotFullScreenInterstital.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    PromotSystemManagers* manager = Manager();
    return manager && manager->IsPromotFullScreenInterstitialReady();
}

PromotItem::GamePtr PromotFullScreenInterstital::GetPromotInfo(const GamePtr& avoid) {
    PromotSystemManagers* manager = Manager();
    return manager ? manager->GetPromotFullScreenInterstitialInfo(true, avoid) : nullptr;
}

}  // namespace game::PromotSystem
