#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/PrefValue.h"

namespace engine {

// A key-value store of typed preference entries. Keys are any text. Reading an entry as a
// type other than the one it holds gives the default, as does reading a missing key;
// setting an entry replaces it whatever its previous type.
//
// Not thread-safe: preferences are read and written from the main thread only.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value) { Store(key, PrefValue(value)); }
    void SetFloat(std::string_view key, float value) { Store(key, PrefValue(value)); }
    void SetString(std::string_view key, std::string_view value) {
        Store(key, PrefValue(std::string(value)));
    }

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    void DeleteKey(std::string_view key) { Remove(key); }
    void DeleteAll() { RemoveAll(); }
    // Makes what was set as durable as the backend can; a no-op where nothing is kept.
    virtual void Save() = 0;

    // With frame commits on, changes wait in memory (reads see them at once) until Commit(),
    // which the frame loop calls at the end of each frame: the changes of one frame reach the
    // file together or not at all. Off (no frame loop), each change is committed at once.
    virtual void SetFrameCommits(bool /*on*/) {}
    virtual void Commit() {}

protected:
    // The entry under `key`, or null. Valid until the next change to the store.
    virtual const PrefValue* Find(std::string_view key) const = 0;
    virtual void Store(std::string_view key, PrefValue value) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace engine
