#pragma once

#include <memory>

#include "promotion/PromotResourceInfoLoaderState.h"
#include "promotion/wire/PromotResponseBodyResourceInfo.h"

namespace game::PromotSystem {

// The download state of one promotion resource. A re-initialisation of the manager keeps the
// loaders that reached `Success`, so files already fetched are not fetched again.
class PromotResourceInfoLoader {
public:
    std::shared_ptr<PromotResponseBodyResourceInfo> resourceInfo;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
};

}  // namespace game::PromotSystem
