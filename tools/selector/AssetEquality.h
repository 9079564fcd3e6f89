#pragma once

#include <memory>

#include "platform/render/AssetPtr.h"

namespace game {

// The engine's object equality for assets: a destroyed asset equals nothing, so an empty
// list entry matches a slot that shows nothing.
template <class A, class B>
bool SameAsset(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    const void* left = engine::IsAlive(a) ? static_cast<const void*>(a.get()) : nullptr;
    const void* right = engine::IsAlive(b) ? static_cast<const void*>(b.get()) : nullptr;
    return left == right;
}

template <class A, class List>
bool ContainsAsset(const List& list, const std::shared_ptr<A>& value) {
    for (const auto& entry : list)
        if (SameAsset(entry, value)) return true;
    return false;
}

}  // namespace game
