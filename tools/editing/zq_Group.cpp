/*
 * Reparents objects under the group and passes one skin index to the ItemSkin components found
 * from its object, collecting them all before the first change.
 */
#include "tools/editing/zq_Group.h"

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "shell/ExtensityMethod.h"
#include "tools/selector/RequireAs.h"

namespace game {

void zq_Group::AddObject(engine::GameObject* obj) {
    RequireAs<engine::GameObject>(obj).transform()->SetParent(transform(), true);
}

void zq_Group::CleanUp() { engine::Object::DestroyImmediate(gameObject()); }

void zq_Group::ChangeSkins(int index) {
    // One change can destroy placeholders still waiting in the list; a Ref then reads as null,
    // where a raw pointer would dangle.
    std::vector<engine::Ref<engine::Component>> placeholders;
    for (engine::Component* c : ExtensityMethod::GetComponentsInChildren(gameObject(), "ItemSkin", false))
        placeholders.emplace_back(c);
    const engine::TypeRegistry& types = engine::TypeRegistry::Current();
    for (const auto& placeholder : placeholders) {
        engine::Component* c = placeholder.get();
        if (!c) continue;  // gone with an earlier one's change
        const engine::TypeInfo* type = types.TypeOf(*c);
        // A placeholder with no registered type or no ChangeSkin method is passed over without a
        // message.
        const engine::MethodInfo* change = type ? type->FindMethod("ChangeSkin") : nullptr;
        if (change) change->invoke(*c, engine::Value(index));
    }
}

}  // namespace game
