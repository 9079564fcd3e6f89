#include "shell/ExtensityMethod.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int Ordinal(unsigned char a, unsigned char b) { return a < b ? -1 : (a > b ? 1 : 0); }

void CollectInChildren(engine::GameObject& go, std::string_view typeName, bool includeInactive,
                       std::vector<engine::Component*>& out) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    if (engine::Component* c = go.GetComponent(typeName)) out.push_back(c);
    for (engine::Transform* child : go.transform()->children())
        CollectInChildren(*child->gameObject(), typeName, includeInactive, out);
}

engine::Component* FirstInChildren(engine::GameObject& go, std::string_view typeName, bool includeInactive) {
    if (!includeInactive && !go.activeInHierarchy()) return nullptr;
    if (engine::Component* c = go.GetComponent(typeName)) return c;
    for (engine::Transform* child : go.transform()->children())
        if (engine::Component* c = FirstInChildren(*child->gameObject(), typeName, includeInactive)) return c;
    return nullptr;
}

}  // namespace

int ExtensityMethod::CompareNames(std::string_view a, std::string_view b) {
    // Letters are folded as ASCII: the order must not depend on the machine's locale.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (int c = Ordinal(static_cast<unsigned char>(Fold(a[i])), static_cast<unsigned char>(Fold(b[i])))) return c;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i)
        if (int c = Ordinal(static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i]))) return c;
    return 0;
}

std::vector<engine::Component*> ExtensityMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                        std::string_view typeName,
                                                                        bool includeInactive) {
    std::vector<engine::Component*> out;
    if (typeName.empty()) {
        engine::Debug::LogError("is NUll");  // the name is empty, so only the suffix shows
        return out;
    }
    if (!engine::IsAlive(root)) {
        engine::Debug::LogError("GetComponentsInChildren: the root object is NULL");
        return out;
    }
    CollectInChildren(*root, typeName, includeInactive, out);
    return out;
}

engine::Component* ExtensityMethod::GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                           bool includeInactive) {
    if (!engine::IsAlive(root)) {
        engine::Debug::LogError("GetComponentInChildren: the root object is NULL");
        return nullptr;
    }
    if (!includeInactive && !root->activeInHierarchy()) return nullptr;
    if (typeName.empty()) {
        engine::Debug::LogError("is NUll");  // the name is empty, so only the suffix shows
        return nullptr;
    }
    return FirstInChildren(*root, typeName, includeInactive);
}

bool ExtensityMethod::IsInLayerMask(const engine::GameObject* obj, uint32_t layerMask) {
    if (!engine::IsAlive(obj)) {
        engine::Debug::LogError("IsInLayerMask: the object is NULL");
        return false;
    }
    return (layerMask & (1u << static_cast<uint32_t>(obj->layer()))) != 0;
}

void ExtensityMethod::DestroyObject(engine::Object* obj) {
    if (!engine::IsAlive(obj)) {
        engine::Debug::LogError("Destroy Target Object is NULL");
        return;
    }
    // In the scene editor (editor mode) the engine destroys at once; while the game runs, at the frame's end.
    engine::Object::Destroy(obj);
}

}  // namespace game
