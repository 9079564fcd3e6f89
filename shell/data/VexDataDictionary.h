#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/data/IVexData.h"

namespace game {

// The loaded data tables: every item's field map by item key, and the item keys of each
// schema in table order. Built once from the table text and never changed afterwards, so
// the field maps and key lists it hands out stay valid for its whole life.
class VexDataDictionary {
public:
    // The tables of `text`: a JSON object whose members are items (an object naming its
    // schema in "_vexSchema") except those whose names begin with "_vexSchema_", which
    // describe schemas. Nothing, with `error` set, when the text is not such an object.
    static std::unique_ptr<VexDataDictionary> Parse(std::string_view text, std::string& error);

    VexDataDictionary(const VexDataDictionary&) = delete;
    VexDataDictionary& operator=(const VexDataDictionary&) = delete;

    // The field map of an item, or null when the table has no such item.
    const VexFieldMap* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t size() const { return items_.size(); }
    // The item keys of a schema in table order, or null for a schema the table lacks.
    const std::vector<std::string>* KeysOf(std::string_view schema) const;

private:
    VexDataDictionary() = default;

    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    // The table's members in order; never modified once indexed, so the views below hold.
    std::vector<std::pair<std::string, VexFieldMap>> members_;
    std::unordered_map<std::string_view, const VexFieldMap*, ViewHash, std::equal_to<>> items_;
    std::map<std::string, std::vector<std::string>, std::less<>> keysBySchema_;
};

}  // namespace game
