#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "shell/data/IVexData.h"
#include "shell/data/VexDataDictionary.h"
#include "shell/data/VexLookup.h"

namespace game {

// Static helpers over the data runtime: loading it on first need, key lists, typed lookups
// and searches in record lists. Only the statics are used; the class is a component so that
// it can sit in a scene like the rest of the shell.
class VexDataExtensions : public engine::Behaviour {
public:
    // Set until the first InitVexDataManager, which loads the tables at most once.
    static bool initDataFlag;

    static void InitVexDataManager();
    // The item dictionary after making sure the tables were loaded; null without tables.
    static const VexDataDictionary* GetDataDictionary();

    // The item keys of a schema in table order, or null.
    static const std::vector<std::string>* GetKeysList(std::string_view schema);
    // The keys of the schema named after the record class: "VexCarData" gives "Car".
    template <class T>
    static const std::vector<std::string>* GetKeysList() {
        return GetKeysList(SchemaOf(T::kTypeName));
    }
    // The records' Keys in order (an empty entry gives "").
    template <class T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& records) {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const auto& record : records) keys.push_back(record ? record->Key : std::string());
        return keys;
    }

    // Fresh records of the listed keys, in order; keys the table lacks are skipped (and logged).
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys) {
        std::vector<std::shared_ptr<T>> records;
        const VexDataDictionary* dictionary = GetDataDictionary();
        for (const std::string& key : keys) {
            VexLookup<T> lookup = TryGetRecord<T>(dictionary, key);
            if (lookup.found) records.push_back(std::move(lookup.record));
        }
        return records;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(std::string_view schema) {
        const std::vector<std::string>* keys = GetKeysList(schema);
        return keys ? GetDataList<T>(*keys) : std::vector<std::shared_ptr<T>>{};
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(SchemaOf(T::kTypeName));
    }

    // A fresh record of `key`, or null when the table lacks it.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(std::string_view key) {
        VexLookup<T> lookup = TryGetRecord<T>(GetDataDictionary(), key);
        return lookup.found ? std::move(lookup.record) : nullptr;
    }
    // Whether the table holds `key`; `record` is set either way (blank when missing).
    template <class T>
    static bool TryGetCustom(std::string_view key, std::shared_ptr<T>& record) {
        VexLookup<T> lookup = TryGetRecord<T>(GetDataDictionary(), key);
        record = std::move(lookup.record);
        return lookup.found;
    }
    // The entry of `records` whose Key is `key`, or null.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& records, std::string_view key) {
        const int index = GetElementIndex(records, key);
        return index < 0 ? nullptr : records[static_cast<size_t>(index)];
    }
    template <class T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& records, std::string_view key,
                             std::shared_ptr<T>& record) {
        record = TryGetCustom(records, key);
        return record != nullptr;
    }

    // The index of the first entry whose Key is `key`, or -1. Empty entries are logged and
    // skipped; an empty key is logged and finds nothing.
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& records, std::string_view key) {
        if (key.empty()) {
            LogEmptyKey();
            return -1;
        }
        for (size_t i = 0; i < records.size(); ++i) {
            if (IsNullOrEmpty(records[i])) {
                LogEmptyEntry(i);
                continue;
            }
            if (records[i]->Key == key) return static_cast<int>(i);
        }
        return -1;
    }
    // By the record's Key; a null record or one with an empty Key searches as the empty key.
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& records, const std::shared_ptr<T>& record) {
        return GetElementIndex(records, record ? std::string_view(record->Key) : std::string_view());
    }

    static bool IsNullOrEmpty(const IVexData* record) { return !record || record->Key.empty(); }
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
        return IsNullOrEmpty(static_cast<const IVexData*>(record.get()));
    }

    // Whether the item dictionary holds `key`; logs an error when it does not.
    static bool ExistKey(std::string_view key);

private:
    // The schema of a record class name: after its last ".", less the leading "Vex" and the
    // trailing "Data".
    static std::string SchemaOf(std::string_view recordTypeName);
    static void LogEmptyKey();
    static void LogEmptyEntry(size_t index);
};

}  // namespace game
