#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// One stored entry. The alternative held is the entry's type: a read of another type gets
// the caller's default, never a conversion.
using PrefValue = std::variant<int, float, std::string>;

// Hashes std::string and std::string_view alike, so lookups by a view allocate nothing.
struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

}  // namespace engine
