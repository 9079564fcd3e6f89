#include "promotion/lists/PromotScrollList_UnPromotGames.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

void PromotScrollList_UnPromotGames::Fetch(int startIndex) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager) return;
    if (auto asked = manager->GetUnPromotGameInfos(gameObject(), Deliver(&PromotScrollList::AddInfos), startIndex))
        request = asked;
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (ReportInFlight()) return;
    // The first page fills the views again from the top; they stay until then.
    infos.clear();
    Fetch(0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent && !ReportInFlight()) Fetch(static_cast<int>(infos.size()));
    UpdateScrollSizeState();
}

}  // namespace game::PromotSystem
