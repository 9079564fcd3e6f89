/*
 * Serves windows whose required resource kinds are data and not a fixed category; both calls pass
 * the same targetGroup and resourceTypes, so the readiness test and the pick concern the same set.
 */
#include "promotion/windows/PromotItem_UnSpecialItem.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    PromotSystemManagers* manager = Manager();
    return manager && manager->IsPromotResourceReady(targetGroup, resourceTypes);
}

PromotItem::GamePtr PromotItem_UnSpecialItem::GetPromotInfo(const GamePtr& avoid) {
    PromotSystemManagers* manager = Manager();
    return manager ? manager->GetPromotResourceInfo(targetGroup, true, resourceTypes, avoid) : nullptr;
}

}  // namespace game::PromotSystem
