#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One item of the data tables: its field names mapped to their table values.
using VexFieldMap = nlohmann::ordered_json;

// Base of every data record. A record is made per lookup and belongs to whoever looked it
// up; it is not shared, so it is neither copied nor moved.
class IVexData {
public:
    IVexData() = default;
    explicit IVexData(std::string key) : Key(std::move(key)) {}
    virtual ~IVexData() = default;
    IVexData(const IVexData&) = delete;
    IVexData& operator=(const IVexData&) = delete;

    // Reads the fields from the item's table values (`fields` may be null), then the saved
    // values over them.
    virtual void LoadFromDict(const std::string& key, const VexFieldMap* fields) = 0;
    // Overlays the values saved under `key` on what the fields hold.
    virtual void LoadFromSavedData(const std::string& key) = 0;

    // Marks the record as made for a key the table does not hold.
    void SetNullDataState() { Key.clear(); }

    // The item key this record was made for; empty for an item the table lacks, and such a
    // record never writes to the saved data.
    std::string Key;
};

}  // namespace game
