#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Format.h"
#include "platform/core/TypeRegistry.h"
#include "levels/nodes/EasyPrefabsStringData.h"

namespace game {

// Base of every mission node: the typed settings that travel with a level template as text
// entries. GetExData writes them from the node's fields, SetExData applies them back.
class EasyPrefabExData : public engine::Behaviour {
public:
    std::vector<EasyPrefabsStringData> dataList;

    // Clears dataList; kinds append their own entries after calling this.
    virtual void GetExData();
    // Applies the entries of the four plain kinds to the public fields of this node's class.
    virtual void SetExData(const std::vector<EasyPrefabsStringData>& list);

    // Appends {name, the value type's full name, the value's text}.
    template <class V>
    void RegisterValue(const V& value, const std::string& name) {
        EasyPrefabsStringData entry;
        entry.Name = name;
        if constexpr (std::is_enum_v<V>) {
            const engine::EnumInfo* e = engine::TypeRegistry::Current().EnumOf<V>();
            entry.type = e ? e->name : std::string("System.Enum");
            entry.value = e ? e->NameOf(static_cast<int64_t>(value)) : std::to_string(static_cast<int>(value));
        } else {
            static_assert(engine::FieldTraits<V>::builtinName != nullptr, "node data holds plain values only");
            entry.type = engine::FieldTraits<V>::builtinName;
            if constexpr (std::is_same_v<V, std::string>) entry.value = value;
            else entry.value = engine::ToText(value);
        }
        dataList.push_back(std::move(entry));
    }
};

}  // namespace game
