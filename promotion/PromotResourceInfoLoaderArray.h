#pragma once

#include <vector>

#include "promotion/PromotResourceInfoLoader.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotResourceInfoLoader::List loaders;

    // The loaders of the first entry of `resourceType`, appending an empty entry when none.
    static PromotResourceInfoLoader::List& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                      PromotResourceType resourceType);
};

}  // namespace game::PromotSystem
