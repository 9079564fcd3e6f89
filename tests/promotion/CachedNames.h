#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "promotion/PromotCache.h"

namespace test_support {

// The file names in the promotion cache folder, sorted.
inline std::vector<std::string> CachedNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(game::PromotSystem::PromotCache::CachesDir()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace test_support
