/*
 * Runs one set of expectations against two stores, one in memory and one kept in an SQLite file.
 * The parameter picks the backend, and the fixture builds a store for it before a test starts. A
 * test writes through store() and then hands its checks to LiveAndReopened, which for the
 * file-backed store runs them a second time on a new store opened from the same file. After that
 * call store() refers to the reopened store, so later writes in the same test also exercise a
 * store that began with existing data.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/testing/TempFolder.h"

namespace engine {
namespace {

enum class Backend { Memory, Sqlite };

std::string NameOf(Backend backend) { return backend == Backend::Memory ? "Memory" : "Sqlite"; }
// GoogleTest finds this by argument-dependent lookup, so failures show the backend's name instead
// of a raw value.
void PrintTo(Backend backend, std::ostream* out) { *out << NameOf(backend); }

// Every behaviour here holds for both backends. For the file-backed one each expectation is
// checked twice: on the live store, and on a store reopened from the file, so that what was
// written (not only what was cached) is tested.
class PrefStoreContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store_ = Make(); }

    PrefStore& store() { return *store_; }

    // Runs `check` on the live store and, for a file-backed one, again after reopening it.
    template <typename Check>
    void LiveAndReopened(Check check) {
        {
            SCOPED_TRACE("live store");
            check(*store_);
        }
        if (GetParam() == Backend::Sqlite) {
            // The old store has to be closed before Make opens the file again. Inside a plain
            // assignment Make would run first, with two stores open on one file.
            store_.reset();
            store_ = Make();
            SCOPED_TRACE("reopened store");
            check(*store_);
        }
    }

private:
    std::unique_ptr<PrefStore> Make() {
        if (GetParam() == Backend::Memory) return std::make_unique<MemoryPrefStore>();
        // Constructed before the open, so that errors logged while opening are counted.
        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(folder_.path() / "prefs.db");
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(log.Count(LogType::Error), 0u);
        return store;
    }

    // Declared before store_ because members are destroyed in reverse order: the store closes its
    // file before the folder object goes.
    testing::TempFolder folder_;
    std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreContract, ReadingAnotherTypeGivesTheDefault) {
    store().SetInt("int", 7);
    store().SetFloat("float", 2.5f);
    store().SetString("string", "7");  // looks like a number, still only a string
    // The second set replaces both value and type. GetInt must then give its default, not the old
    // 9.
    store().SetInt("retyped", 9);
    store().SetString("retyped", "now text");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // The defaults -1, -1.5 and "dflt" are never stored, so getting one back proves that the entry
    // was not read.
    const std::vector<Case> cases = {
        {"int", 7, -1.5f, "dflt"},
        {"float", -1, 2.5f, "dflt"},
        {"string", -1, -1.5f, "7"},
        {"retyped", -1, -1.5f, "now text"},
        {"missing", -1, -1.5f, "dflt"},
    };
    LiveAndReopened([&](PrefStore& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(s.GetInt(c.key, -1), c.asInt);
            EXPECT_EQ(s.GetFloat(c.key, -1.5f), c.asFloat);
            EXPECT_EQ(s.GetString(c.key, "dflt"), c.asString);
        }
        // The defaults' own defaults.
        EXPECT_EQ(s.GetInt("string"), 0);
        EXPECT_EQ(s.GetFloat("int"), 0.0f);
        EXPECT_EQ(s.GetString("float"), "");
    });
}

TEST_P(PrefStoreContract, OddKeysAndValuesRoundTrip) {
    // "nul" and the ten-byte key with a zero byte inside are separate entries. A store that cut
    // keys at the zero byte would merge them, and key 12 would read back the value of key 13.
    const std::vector<std::string> keys = {
        "",
        " ",
        "with spaces ",
        "{braces}[brackets]",
        "(parentheses)",
        "ключ",
        "キー 🚗",
        "quotes ' \" `",
        "x'); DROP TABLE prefs; --",
        "%_*? wildcards",
        "back\\slash",
        "new\nline\ttab",
        "nul",
        std::string("nul\0inside", 10),
        std::string(5000, 'k'),
    };
    // The value repeats the key, so the odd bytes are tested as content too, and the index exposes
    // two keys sharing one entry.
    for (size_t i = 0; i < keys.size(); ++i) store().SetString(keys[i], keys[i] + "=" + std::to_string(i));

    LiveAndReopened([&](PrefStore& s) {
        for (size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE("key #" + std::to_string(i));
            EXPECT_TRUE(s.HasKey(keys[i]));
            EXPECT_EQ(s.GetString(keys[i]), keys[i] + "=" + std::to_string(i));
        }
        // Near misses of stored keys: lookups must neither trim the trailing blank nor fold case.
        EXPECT_FALSE(s.HasKey("with spaces"));
        EXPECT_FALSE(s.HasKey("NUL"));
    });
}

TEST_P(PrefStoreContract, ExtremeNumbersReadBackBitForBit) {
    const std::vector<float> floats = {
        0.1f,
        1.0f / 3.0f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(uint32_t{0x7fc12345}),  // a quiet NaN with a payload
        16777217.0f,
    };
    // Zero is also what GetInt gives without a default, so the checks pass 5, which is in neither
    // list, to expose a missing entry.
    const std::vector<int> ints = {INT_MIN, INT_MAX, -1, 0};
    for (size_t i = 0; i < floats.size(); ++i) store().SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < ints.size(); ++i) store().SetInt("i" + std::to_string(i), ints[i]);

    LiveAndReopened([&](PrefStore& s) {
        for (size_t i = 0; i < floats.size(); ++i) {
            // Comparing bits is stricter than comparing floats: -0.0 equals 0.0, and a NaN does
            // not equal even itself.
            EXPECT_EQ(std::bit_cast<uint32_t>(s.GetFloat("f" + std::to_string(i), 5.0f)),
                      std::bit_cast<uint32_t>(floats[i]))
                << "float #" << i;
        }
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(s.GetInt("i" + std::to_string(i), 5), ints[i]);
    });
}

TEST_P(PrefStoreContract, DeleteKeyRemovesOnlyThatEntry) {
    store().SetInt("a", 1);
    store().SetFloat("b", 2.0f);
    store().SetString("c", "3");
    store().DeleteKey("b");
    // Deleting a key that does not exist must leave the other entries alone.
    store().DeleteKey("never set");

    LiveAndReopened([](PrefStore& s) {
        EXPECT_TRUE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_EQ(s.GetFloat("b", 9.0f), 9.0f);
        EXPECT_EQ(s.GetString("c"), "3");
    });

    store().SetInt("b", 4);  // a deleted key can be set again
    LiveAndReopened([](PrefStore& s) { EXPECT_EQ(s.GetInt("b"), 4); });
}

TEST_P(PrefStoreContract, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    for (int i = 0; i < 50; ++i) store().SetInt("k" + std::to_string(i), i);
    store().DeleteAll();
    LiveAndReopened([](PrefStore& s) {
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.HasKey("k" + std::to_string(i)));
    });

    // k7 was among the deleted keys and k8 is not set again, so an old row coming back would show.
    store().SetString("k7", "back");
    LiveAndReopened([](PrefStore& s) {
        EXPECT_EQ(s.GetString("k7"), "back");
        EXPECT_FALSE(s.HasKey("k8"));
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefStoreContract, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const ::testing::TestParamInfo<Backend>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace engine
