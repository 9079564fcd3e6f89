/*
 * Finds the loader list of a resource type by linear search, creating it when it is missing.
 */
#include "promotion/PromotResourceInfoLoaderArray.h"

namespace game::PromotSystem {

PromotResourceInfoLoader::List& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list,
                                                                          PromotResourceType resourceType) {
    for (auto& entry : list) {
        if (entry.resourceType == resourceType) return entry.loaders;
    }
    // Appending can move the entries, so references from earlier calls may no longer be valid.
    list.push_back(PromotResourceInfoLoaderArray{resourceType, {}});
    return list.back().loaders;
}

}  // namespace game::PromotSystem
