#pragma once

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game {

// Copies the template at `path` and returns the T on the copy's root (`owner` and `role` name it in the error line). A missing template gives
// nothing (the resource lookup has said why); a template without a T on its root logs, and its
// copy is removed, so a broken template never leaves a stray object behind.
template <class T>
T* InstantiateTemplateRoot(const std::string& path, const std::string& owner, const std::string& role) {
    const auto* original = engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::GameObject* go = original ? engine::Instantiate(original) : nullptr;
    if (!go) return nullptr;
    if (T* root = go->GetComponent<T>()) return root;
    engine::Debug::LogError(owner + ": the template has no " + role + " on its root", go);
    engine::Object::Destroy(go);
    return nullptr;
}

}  // namespace game
