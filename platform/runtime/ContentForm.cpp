/*
 * Pairs the entries of a parsed file with the live objects built from them, by walking both trees
 * in step. The constructor does all the matching; afterwards FormOf goes from object to entry and
 * Target from file id to object. Pairing goes by position alone, so it must run while the objects
 * still have the order they were built in.
 */
#include "platform/runtime/ContentForm.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

// The entries kept in forms_ point into the document, so it is owned here for as long as they are.
// Moving the unique_ptr does not move the document, so `objects` stays valid.
ContentForm::ContentForm(std::unique_ptr<rapidjson::Document> document, const Json& objects, bool isScene,
                         const std::vector<GameObject*>& roots)
    : document_(std::move(document)), isScene_(isScene) {
    if (!isScene) {
        if (!roots.empty() && roots.front()) Match(objects, *roots.front());
        return;
    }
    size_t next = 0;
    for (const auto& entry : objects.GetArray()) {
        // Entries that are not objects take no root: in [{...}, 5, {...}] the third entry pairs
        // with roots[1].
        if (!entry.IsObject()) continue;
        if (next < roots.size() && roots[next]) Match(entry, *roots[next]);
        ++next;
    }
}

// Numbers and strings share one key space, so 7 and "7" name the same object.
std::string ContentForm::IdText(const Json& id) {
    if (id.IsString()) return std::string(id.GetString(), id.GetStringLength());
    if (id.IsInt64()) return std::to_string(id.GetInt64());
    if (id.IsUint64()) return std::to_string(id.GetUint64());
    return {};
}

void ContentForm::Match(const Json& entry, GameObject& go) {
    auto remember = [this](const Json& from, Object& obj) {
        forms_[obj.GetInstanceID()] = &from;
        byInstance_[obj.GetInstanceID()] = Ref<Object>(&obj);
        if (auto id = from.FindMember("id"); id != from.MemberEnd()) ids_[IdText(id->value)] = obj.GetInstanceID();
    };
    remember(entry, go);
    // The reader puts the transform's entry first and the other components in file order,
    // and the builder adds them in that order after the object's own transform.
    if (auto comps = entry.FindMember("components"); comps != entry.MemberEnd() && comps->value.IsArray()) {
        const TypeRegistry& types = TypeRegistry::Current();
        const TypeInfo* transformType = types.Of<Transform>();
        const auto& live = go.components();
        // Slot 0 is the object's own transform, so the other components count from 1.
        size_t next = 1;
        for (const auto& c : comps->value.GetArray()) {
            auto type = c.IsObject() ? c.FindMember("type") : c.MemberEnd();
            if (!c.IsObject() || type == c.MemberEnd() || !type->value.IsString()) continue;
            const TypeInfo* info = types.Find(std::string_view(type->value.GetString(), type->value.GetStringLength()));
            // An unknown type takes no live slot, so the component after it still pairs with the
            // next one.
            if (!info) continue;
            if (info->IsA(transformType)) remember(c, *live.front());
            else if (next < live.size()) remember(c, *live[next++]);
        }
    }
    if (auto kids = entry.FindMember("children"); kids != entry.MemberEnd() && kids->value.IsArray()) {
        const auto& children = go.transform()->children();
        size_t next = 0;
        for (const auto& child : kids->value.GetArray()) {
            if (!child.IsObject()) continue;
            if (next < children.size()) Match(child, *children[next]->gameObject());
            ++next;
        }
    }
}

const ContentForm::Json* ContentForm::FormOf(const Object* obj) const {
    if (!obj) return nullptr;
    auto it = forms_.find(obj->GetInstanceID());
    return it == forms_.end() ? nullptr : it->second;
}

// Looks up in two steps, id text to instance id to Ref, so an object destroyed since gives null,
// just like an unknown id.
Object* ContentForm::Target(const Json& id) const {
    auto it = ids_.find(IdText(id));
    if (it == ids_.end()) return nullptr;
    auto obj = byInstance_.find(it->second);
    return obj == byInstance_.end() ? nullptr : obj->second.get();
}

}  // namespace engine
