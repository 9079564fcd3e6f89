#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace engine {

// Ownership of assets (textures, sprites, materials, meshes): an asset is an engine::Object
// held by std::shared_ptr, by whoever uses it: components, other assets, game code. It lives
// while anyone holds it. Object::Destroy / DestroyImmediate on an asset marks it dead
// without freeing it, so holders see it as missing through IsAlive below and nothing ever
// dangles. Components store `std::shared_ptr<T>` fields; a plain `if (ptr)` only says that
// something was assigned, IsAlive also says it was not destroyed since.
template <class T>
bool IsAlive(const std::shared_ptr<T>& asset) {
    return asset && asset->alive();
}

}  // namespace engine
