#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "shell/data/IVexData.h"
#include "shell/data/VexField.h"

namespace game {

// The behaviour every record class shares, driven by the class's field table
// (`static std::span<const VexField<R>> R::Fields()`, in declaration order): loading from
// the table and the saved data, writing a changed field at once, and resetting fields to
// their table values. Record classes only declare their members and one-line accessors.
template <class R>
class VexRecord : public IVexData {
public:
    void LoadFromDict(const std::string& key, const VexFieldMap* fields) override;
    void LoadFromSavedData(const std::string& key) override;

    // Deletes the saved entries of every field, resets the records the fields refer to, and
    // reloads this record from its table item.
    void ResetAll();

protected:
    VexRecord() = default;
    explicit VexRecord(std::string key) : IVexData(std::move(key)) {}

    // The setter of every field: unchanged values write nothing; a change is stored in memory
    // and saved at once under Key + "_" + field name (nothing is saved while Key is empty).
    template <class F>
    void Assign(F R::*member, const F& value) {
        const size_t index = IndexOf(member);
        if constexpr (IsRecordPointer<F>::value) {
            // A blank record (a lookup of an item the table lacks) would save "" and blank
            // the field for good, so it is refused as nothing is.
            if (!value || value->Key.empty()) {
                RefuseEmptyReference(index);
                return;
            }
        }
        F& current = static_cast<R&>(*this).*member;
        if (current == value) return;  // records compare by identity, the rest by value
        current = value;
        PersistFieldAt(index);
    }

    // Deletes the field's saved entry and re-reads it from the table item.
    template <class F>
    void ResetField(F R::*member) {
        ResetFieldAt(IndexOf(member));
    }

    // Saves the field as it is now, changed or not.
    template <class F>
    void PersistField(F R::*member) {
        PersistFieldAt(IndexOf(member));
    }

private:
    template <class F>
    struct IsRecordPointer : std::false_type {};
    template <class T>
    struct IsRecordPointer<std::shared_ptr<T>> : std::true_type {};

    static constexpr size_t kNoField = static_cast<size_t>(-1);

    template <class F>
    static size_t IndexOf(F R::*member) {
        const auto fields = R::Fields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto* candidate = std::get_if<F R::*>(&fields[i].member);
            if (candidate && *candidate == member) return i;
        }
        return kNoField;
    }

    void PersistFieldAt(size_t index);
    void ResetFieldAt(size_t index);
    void RefuseEmptyReference(size_t index) const;
};

}  // namespace game
