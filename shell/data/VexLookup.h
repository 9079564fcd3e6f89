#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/data/IVexData.h"
#include "shell/data/VexDataDictionary.h"

namespace game {

// The answer of a lookup: whether the table held the item, and the record, which is always
// there (with an empty Key when the item was missing).
template <class T>
struct VexLookup {
    bool found = false;
    std::shared_ptr<T> record;
};

// Fills `record` for `key`: from the item's table values with the saved values over them,
// or, for an item the table lacks, from the saved values alone with the Key cleared and an
// error line naming `typeName` and the key. Anything thrown while loading is logged and
// reported as not found, leaving the record as far as it was filled.
bool LoadVexRecord(IVexData& record, std::string_view typeName, const VexDataDictionary* dictionary,
                   const std::string& key);

// A NEW record of class T for `key` on every call; two lookups never share a record.
template <class T>
VexLookup<T> TryGetRecord(const VexDataDictionary* dictionary, std::string_view key) {
    VexLookup<T> lookup;
    lookup.record = std::make_shared<T>();
    lookup.found = LoadVexRecord(*lookup.record, T::kTypeName, dictionary, std::string(key));
    return lookup;
}

}  // namespace game
