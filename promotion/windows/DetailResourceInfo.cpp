/*
 * Turns the state of a slot's loader into what the slot shows, polled through CheckInfo. A failed
 * load goes back to the queue first and counts as not ready. Pictures take the loader's sprite
 * directly, while videos pass a file path to listeners.
 */
#include "promotion/windows/DetailResourceInfo.h"

#include <exception>

#include "platform/render/Sprite.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {
namespace {

// Also true without a manager, though no restart is then queued.
bool RetryIfFailed(PromotSystemManagers* manager, const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    if (loader->state != PromotResourceInfoLoaderState::Failed) return false;
    if (manager) manager->loadQueue.StartLoadResourceDatas(loader, static_cast<float>(manager->failReconnectDelay));
    return true;
}

}  // namespace

bool DetailResourceInfo::CheckInfo(PromotSystemManagers* manager) {
    if (!infoLoader) return false;
    if (RetryIfFailed(manager, infoLoader)) return false;
    return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

bool ImageInfo::CheckInfo(PromotSystemManagers* manager) {
    // Without a loader the image keeps its last sprite, which is why a cleared view still shows
    // its picture.
    if (!image || !infoLoader) return false;
    if (RetryIfFailed(manager, infoLoader)) return false;
    std::shared_ptr<engine::Sprite> sprite = infoLoader->GetSprite();
    if (image->sprite != sprite) image->sprite = sprite;
    return sprite != nullptr;
}

bool VideoInfo::CheckInfo(PromotSystemManagers* manager) {
    const bool ready = DetailResourceInfo::CheckInfo(manager);
    nowVideo = ready ? infoLoader->GetFilePath() : std::string();
    if (nowVideo != preVideo || !hasInited) {
        hasInited = true;
        // Stored before the call, so a listener that throws is not called again for the same path
        // on the next check.
        preVideo = nowVideo;
        try {
            stateChangeEvent.Invoke(nowVideo);
        } catch (const std::exception& e) {
            PromotDebug::LogError("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :" + e.what());
        }
    }
    return ready;
}

}  // namespace game::PromotSystem
