/*
 * Forwards the video window's two questions, whether a game is ready and which one to show, to the
 * manager; with no manager the answers are false and null.
 */
#include "promotion/windows/PromotVideo.h"

#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

bool PromotVideo::IsPromotInfoReady() {
    PromotSystemManagers* manager = Manager();
    return manager && manager->IsPromotVideoReady();
}

PromotItem::GamePtr PromotVideo::GetPromotInfo(const GamePtr& avoid) {
    PromotSystemManagers* manager = Manager();
    return manager ? manager->GetPromotVideoInfo(true, avoid) : nullptr;
}

}  // namespace game::PromotSystem
