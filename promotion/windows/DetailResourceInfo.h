#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Image.h"
#include "promotion/PromotResourceInfoLoader.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

class PromotSystemManagers;

// One picture or video slot of a game view: the kind of resource it shows and the loader of
// the shown game's resource of that kind (the manager owns the loaders).
class DetailResourceInfo {
public:
    PromotResourceType resourceType = PromotResourceType::Icon;
    std::shared_ptr<PromotResourceInfoLoader> infoLoader;

    virtual ~DetailResourceInfo() = default;
    // Whether the resource is there. A failed download is handed back to the manager's
    // queue, whose held-back restarts keep a visible view from asking every frame.
    virtual bool CheckInfo(PromotSystemManagers* manager);
};

class ImageInfo : public DetailResourceInfo {
public:
    engine::Ref<engine::Image> image;

    // Shows the loaded picture, or none while it loads.
    bool CheckInfo(PromotSystemManagers* manager) override;
};

// Raised with the path of the video file to play, or empty text for none.
using VideoStateChangeEvent = engine::SceneEventOf<std::string>;

class VideoInfo : public DetailResourceInfo {
public:
    std::string preVideo;
    std::string nowVideo;
    bool hasInited = false;
    VideoStateChangeEvent stateChangeEvent;

    // Tells the listeners the path on the first check and whenever it changes.
    bool CheckInfo(PromotSystemManagers* manager) override;
};

// Badges shown only when the game is offered on that store.
class PromotPlatformTypeFlags {
public:
    PromotPlatformType platformType = PromotPlatformType::Android;
    std::vector<engine::Ref<engine::GameObject>> platformFlags;
};

}  // namespace game::PromotSystem
