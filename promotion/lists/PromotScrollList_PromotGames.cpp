/*
 * Runs the base setup, then asks the manager for the whole list unless a fetch is still in flight.
 */
#include "promotion/lists/PromotScrollList_PromotGames.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    if (ReportInFlight()) return;
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager) return;
    // A null result leaves the old request in place, as request must never be null.
    if (auto asked = manager->GetPromotGameInfos(gameObject(), Deliver(&PromotScrollList::SetInfos))) request = asked;
}

}  // namespace game::PromotSystem
