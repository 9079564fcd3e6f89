#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/testing/World.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexDataManager.h"

namespace game::test {

// An in-memory store that counts what reaches it, so a test can tell "wrote nothing" from
// "wrote the same value again"; it can also be told to fail every write.
class CountingPrefStore final : public engine::PrefStore {
public:
    int writes = 0;
    int deletes = 0;
    bool failWrites = false;

    void Save() override {}
    // The stored entry itself, to check its type.
    const engine::PrefValue* Entry(std::string_view key) const { return Find(key); }
    size_t size() const { return entries_.size(); }

protected:
    const engine::PrefValue* Find(std::string_view key) const override {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void Store(std::string_view key, engine::PrefValue value) override {
        if (failWrites) throw std::runtime_error("disk full");
        ++writes;
        entries_.insert_or_assign(std::string(key), std::move(value));
    }
    void Remove(std::string_view key) override {
        ++deletes;
        if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
    }
    void RemoveAll() override { entries_.clear(); }

private:
    engine::PrefMap entries_;
};

// A fresh engine, preference store and data runtime for every test, so that "loads once per
// run" holds per test instead of across the whole suite.
class DataTest : public ::testing::Test {
protected:
    DataTest() {
        engine::Prefs::SetCurrent(&store);
        VexDataManager::SetCurrent(&tables);
        VexDataExtensions::initDataFlag = true;
    }
    ~DataTest() override {
        VexDataExtensions::initDataFlag = true;
        VexDataManager::SetCurrent(nullptr);
        engine::Prefs::SetCurrent(&world.prefs());
    }

    void LoadTables(std::string_view json) { ASSERT_TRUE(tables.InitializeFromText(json)); }
    // The game's own tables, through the same path the game reads them.
    void LoadShippedTables() { ASSERT_TRUE(tables.Initialize("vex_data", false)); }
    const VexDataDictionary* dictionary() const { return tables.dictionary(); }

    engine::testing::World world;
    CountingPrefStore store;
    VexDataManager tables;
};

}  // namespace game::test
