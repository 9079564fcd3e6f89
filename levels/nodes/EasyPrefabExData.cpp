#include "levels/nodes/EasyPrefabExData.h"

#include "platform/core/Debug.h"

namespace game {

void EasyPrefabExData::GetExData() { dataList.clear(); }

void EasyPrefabExData::SetExData(const std::vector<EasyPrefabsStringData>& list) {
    static const char* const kPlainKinds[] = {"System.Boolean", "System.Single", "System.Int32", "System.String"};
    const engine::TypeInfo* type = engine::TypeRegistry::Current().TypeOf(*this);
    for (const EasyPrefabsStringData& entry : list) {
        bool plain = false;
        for (const char* kind : kPlainKinds) plain = plain || entry.type == kind;
        if (!plain) continue;  // kinds of their own (the jump type) are applied by the node
        const engine::FieldInfo* field = type ? type->FindField(entry.Name) : nullptr;
        if (!field || field->typeText != entry.type) {
            // Stored lists come from the same classes, so this is a template out of step
            // with the code: keep the field's value and say which entry it was.
            engine::Debug::LogError("Node data " + entry.Name + " (" + entry.type + ") fits no field of " +
                                        (type ? type->name : std::string("this node")) + " on " + name(),
                                    this);
            continue;
        }
        field->SetFromText(*this, entry.value);
    }
}

}  // namespace game
