/*
 * Fills record fields from a table item, lays saved values over them, and writes or deletes the
 * saved entries. The field table of a record class drives this: std::visit hands a member pointer
 * to an overloaded helper, and the field's C++ type picks the conversion. The table is read before
 * the saved data, because a saved read uses the current value as its default. Resets follow
 * references, so one call can also delete the saved entries of other records.
 */
#include "shell/data/VexRecord.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataManager.h"
#include "shell/data/VexGoodInfoData.h"
#include "shell/data/VexItemData.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSaveStore.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/data/VexUnlockTypeData.h"
#include "shell/data/VexUserDataData.h"

namespace game {
namespace {

// Where a table value came from, for the warning about a value that does not fit its field.
struct FieldSite {
    const std::string& itemKey;
    const char* field;
};

void WarnUnfit(const FieldSite& site, const char* expected) {
    engine::Debug::LogWarning("Data item " + site.itemKey + ": field " + site.field + " is not " + expected +
                              "; it takes its default");
}

const VexDataDictionary* Tables() { return VexDataManager::Current().dictionary(); }

// --- Table values. A missing value (null) gives the type's default. -------------------------

void ReadTable(const VexFieldMap* value, bool& out, const FieldSite& site) {
    // The default goes in first, so an early return or a refused value cannot leave the previous
    // load's value behind.
    out = false;
    if (!value || value->is_null()) return;
    if (value->is_boolean()) out = value->get<bool>();
    else if (value->is_number()) out = value->get<double>() != 0.0;
    else WarnUnfit(site, "a bool");
}

void ReadTable(const VexFieldMap* value, int& out, const FieldSite& site) {
    out = 0;
    if (!value || value->is_null()) return;
    if (value->is_boolean()) {
        out = value->get<bool>() ? 1 : 0;
        return;
    }
    // Whole numbers beyond int, NaN and fractions that round out of range are refused, not wrapped.
    const double number = value->is_number() ? std::nearbyint(value->get<double>()) : std::nan("");
    // A non-number arrives here as NaN and fails isfinite, so wrong types and oversized numbers
    // share one refusal. The range is tested on the double because casting an out-of-range double
    // to int is undefined: 2147483647.6 rounds to 2147483648, exceeds the maximum and leaves 0.
    if (std::isfinite(number) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        out = static_cast<int>(number);
    else
        WarnUnfit(site, "a whole number in range");
}

void ReadTable(const VexFieldMap* value, float& out, const FieldSite& site) {
    out = 0.0f;
    if (!value || value->is_null()) return;
    if (value->is_number()) out = value->get<float>();
    else WarnUnfit(site, "a number");
}

void ReadTable(const VexFieldMap* value, std::string& out, const FieldSite& site) {
    out.clear();
    if (!value || value->is_null()) return;
    if (value->is_string()) out = value->get<std::string>();
    else WarnUnfit(site, "a string");
}

void ReadTable(const VexFieldMap* value, engine::Color& out, const FieldSite& site) {
    out = engine::Color();
    if (!value || value->is_null()) return;
    if (!value->is_array() || value->size() != 4) {
        WarnUnfit(site, "a colour [r, g, b, a]");
        return;
    }
    // All four channels are checked before any is converted, because get<float> throws on a
    // string, for one; a bad channel leaves the default colour, not a half-filled one.
    for (const auto& channel : *value) {
        if (!channel.is_number()) {
            WarnUnfit(site, "a colour [r, g, b, a]");
            return;
        }
    }
    out = engine::Color{(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
                   (*value)[3].get<float>()};
}

// A reference names its item; no name gives a blank record, a name the table lacks gives a
// blank record through the lookup (which reports it). Either way the field is never empty.
template <class T>
std::shared_ptr<T> Resolve(const std::string& key) {
    if (key.empty()) return std::make_shared<T>();
    return TryGetRecord<T>(Tables(), key).record;
}

template <class T>
void ReadTable(const VexFieldMap* value, std::shared_ptr<T>& out, const FieldSite& site) {
    std::string key;
    ReadTable(value, key, site);
    out = Resolve<T>(key);
}

void ReadTable(const VexFieldMap* value, std::vector<std::string>& out, const FieldSite& site) {
    out.clear();
    if (!value || value->is_null()) return;
    if (!value->is_array()) {
        WarnUnfit(site, "a list");
        return;
    }
    out.reserve(value->size());
    for (const auto& entry : *value) {
        // A bad entry is dropped and the rest kept, so later positions shift: ["a", 7, "b"]
        // becomes a, b with one warning.
        if (entry.is_string()) out.push_back(entry.get<std::string>());
        else WarnUnfit(site, "a list of strings");
    }
}

// Names are read as strings first, then resolved in order. An unknown name still adds a blank
// record, so the list keeps one element for each string entry, duplicates included.
template <class T>
void ReadTable(const VexFieldMap* value, std::vector<std::shared_ptr<T>>& out, const FieldSite& site) {
    std::vector<std::string> keys;
    ReadTable(value, keys, site);
    out.clear();
    out.reserve(keys.size());
    for (const std::string& key : keys) out.push_back(Resolve<T>(key));
}

// --- Saved values over the current ones. An absent or wrongly typed entry changes nothing. --

void ReadSaved(const std::string& saveKey, bool& value) { value = VexSaveStore::GetBool(saveKey, value); }
void ReadSaved(const std::string& saveKey, int& value) { value = VexSaveStore::GetInt(saveKey, value); }
void ReadSaved(const std::string& saveKey, float& value) { value = VexSaveStore::GetFloat(saveKey, value); }
void ReadSaved(const std::string& saveKey, std::string& value) { value = VexSaveStore::GetString(saveKey, value); }
void ReadSaved(const std::string& saveKey, engine::Color& value) { value = VexSaveStore::GetColor(saveKey, value); }
void ReadSaved(const std::string& saveKey, std::vector<std::string>& value) {
    value = VexSaveStore::GetStringList(saveKey, value);
}

template <class T>
std::string KeyOf(const std::shared_ptr<T>& record) {
    return record ? record->Key : std::string();
}

// A reference is looked up again only when the saved item key differs from the one it holds.
template <class T>
void ReadSaved(const std::string& saveKey, std::shared_ptr<T>& value) {
    const std::string current = KeyOf(value);
    std::string saved = VexSaveStore::GetString(saveKey, current);
    // With equal keys the pointer stays the same object. An empty saved key over a field that
    // holds a named record replaces it with a blank one.
    if (saved != current) value = Resolve<T>(saved);
}

template <class T>
void ReadSaved(const std::string& saveKey, std::vector<std::shared_ptr<T>>& value) {
    std::vector<std::string> current;
    current.reserve(value.size());
    for (const auto& record : value) current.push_back(KeyOf(record));
    std::vector<std::string> saved = VexSaveStore::GetStringList(saveKey, current);
    // Lists are compared whole and in order: saved b, a against current a, b counts as a change,
    // and then all elements are resolved again, unchanged ones included.
    if (saved == current) return;
    value.clear();
    value.reserve(saved.size());
    for (const std::string& key : saved) value.push_back(Resolve<T>(key));
}

// --- Writing in the stored forms. -----------------------------------------------------------

void WriteSaved(const std::string& saveKey, bool value) { VexSaveStore::SetBool(saveKey, value); }
void WriteSaved(const std::string& saveKey, int value) { VexSaveStore::SetInt(saveKey, value); }
void WriteSaved(const std::string& saveKey, float value) { VexSaveStore::SetFloat(saveKey, value); }
void WriteSaved(const std::string& saveKey, const std::string& value) { VexSaveStore::SetString(saveKey, value); }
void WriteSaved(const std::string& saveKey, const engine::Color& value) { VexSaveStore::SetColor(saveKey, value); }
void WriteSaved(const std::string& saveKey, const std::vector<std::string>& value) {
    VexSaveStore::SetStringList(saveKey, value);
}

template <class T>
void WriteSaved(const std::string& saveKey, const std::shared_ptr<T>& value) {
    VexSaveStore::SetString(saveKey, KeyOf(value));
}

template <class T>
void WriteSaved(const std::string& saveKey, const std::vector<std::shared_ptr<T>>& value) {
    std::vector<std::string> keys;
    keys.reserve(value.size());
    for (const auto& record : value) keys.push_back(KeyOf(record));
    VexSaveStore::SetStringList(saveKey, keys);
}

// --- Resetting the records a field refers to. ---------------------------------------------

template <class F>
void ResetLinked(F&) {}

// Overload ranking prefers this and the list version below to the empty one above, so only
// references to records are followed; plain values and lists of strings end in the no-op.
template <class T>
void ResetLinked(std::shared_ptr<T>& record) {
    if (record) record->ResetAll();
}

template <class T>
void ResetLinked(std::vector<std::shared_ptr<T>>& records) {
    for (auto& record : records)
        if (record) record->ResetAll();
}

// No item and no such field both give null, which ReadTable turns into the type's default.
const VexFieldMap* FieldValue(const VexFieldMap* fields, const char* name) {
    if (!fields) return nullptr;
    auto it = fields->find(name);
    return it == fields->end() ? nullptr : &*it;
}

}  // namespace

// Fields absent from the item go to their defaults, while a null item skips the table step and
// keeps the fields as they are. Saved values come last and win: with money 500 in the table and
// 300 saved under scene2_money, scene2 ends at 300.
template <class R>
void VexRecord<R>::LoadFromDict(const std::string& key, const VexFieldMap* fields) {
    Key = key;
    if (fields) {
        R& self = static_cast<R&>(*this);
        for (const VexField<R>& field : R::Fields()) {
            const FieldSite site{key, field.name};
            // Each alternative of the member variant needs a matching ReadTable and ReadSaved
            // overload, or the visits do not compile; overloads for a new field type belong above
            // this point to be found.
            std::visit([&](auto member) { ReadTable(FieldValue(fields, field.name), self.*member, site); },
                       field.member);
        }
    }
    LoadFromSavedData(key);
}

template <class R>
void VexRecord<R>::LoadFromSavedData(const std::string& key) {
    Key = key;
    // An empty key would read the stray entries "_money", "_isunlcok", ... that no item owns.
    if (key.empty()) return;
    R& self = static_cast<R&>(*this);
    for (const VexField<R>& field : R::Fields()) {
        const std::string saveKey = VexSaveStore::KeyOf(key, field.name);
        std::visit([&](auto member) { ReadSaved(saveKey, self.*member); }, field.member);
    }
}

template <class R>
void VexRecord<R>::ResetAll() {
    const size_t count = R::Fields().size();
    // The saved entries must be gone before the reload below: LoadFromDict ends by reading them
    // and would bring the old values back.
    for (size_t i = 0; i < count; ++i) ResetFieldAt(i);
    const VexDataDictionary* tables = Tables();
    LoadFromDict(Key, tables && !Key.empty() ? tables->Find(Key) : nullptr);
}

template <class R>
void VexRecord<R>::PersistFieldAt(size_t index) {
    const auto fields = R::Fields();
    // IndexOf reports an unlisted member as the largest size_t, so this range check turns it away
    // too. An empty key has no entry of its own to write to.
    if (index >= fields.size() || Key.empty()) return;
    const VexField<R>& field = fields[index];
    const std::string saveKey = VexSaveStore::KeyOf(Key, field.name);
    R& self = static_cast<R&>(*this);
    std::visit([&](auto member) { WriteSaved(saveKey, self.*member); }, field.member);
}

// Order matters for references: the field is first set back to the record named in the table, and
// that record is then reset. The record it held before the call is not followed.
template <class R>
void VexRecord<R>::ResetFieldAt(size_t index) {
    const auto fields = R::Fields();
    if (index >= fields.size()) return;
    const VexField<R>& field = fields[index];
    if (!Key.empty()) VexSaveStore::Delete(VexSaveStore::KeyOf(Key, field.name));
    const VexDataDictionary* tables = Tables();
    const VexFieldMap* item = tables && !Key.empty() ? tables->Find(Key) : nullptr;
    const FieldSite site{Key, field.name};
    R& self = static_cast<R&>(*this);
    std::visit(
        [&](auto member) {
            ReadTable(FieldValue(item, field.name), self.*member, site);
            ResetLinked(self.*member);
        },
        field.member);
}

template <class R>
void VexRecord<R>::RefuseEmptyReference(size_t index) const {
    const auto fields = R::Fields();
    const char* name = index < fields.size() ? fields[index].name : "?";
    engine::Debug::LogError(std::string(R::kTypeName) + "." + name + " needs a record; the value is kept");
}

// The member bodies live in this source file, so a new record class needs a line here and its full
// definition included above; without the line the program fails to link.
template class VexRecord<VexUserDataData>;
template class VexRecord<VexCarData>;
template class VexRecord<VexItemData>;
template class VexRecord<VexLevelDataData>;
template class VexRecord<VexSceneDataData>;
template class VexRecord<VexGoodInfoData>;
template class VexRecord<VexUnlockTypeData>;

}  // namespace game
