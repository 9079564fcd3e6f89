#pragma once

#include "platform/prefs/PrefStore.h"

namespace engine {

// Keeps entries for the life of the object only: for tests, and the fallback when no
// persistent store could be opened.
class MemoryPrefStore final : public PrefStore {
public:
    void Save() override {}

protected:
    const PrefValue* Find(std::string_view key) const override;
    void Store(std::string_view key, PrefValue value) override;
    void Remove(std::string_view key) override;
    void RemoveAll() override { entries_.clear(); }

private:
    PrefMap entries_;
};

}  // namespace engine
