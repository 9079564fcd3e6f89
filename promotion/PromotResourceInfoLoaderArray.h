#pragma once

#include <memory>
#include <vector>

#include "promotion/PromotResourceInfoLoader.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// The loaders of one resource kind.
class PromotResourceInfoLoaderArray {
public:
    PromotResourceType resourceType = PromotResourceType::Icon;
    std::vector<std::shared_ptr<PromotResourceInfoLoader>> loaders;
};

}  // namespace game::PromotSystem
