#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/TextureEnums.h"

namespace engine {

// Base of the image assets (Texture2D, RenderTexture). Held by std::shared_ptr (AssetPtr.h).
class Texture : public Object {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Sampling settings: kept for the game to read back; lookups honour wrapMode.
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;

protected:
    explicit Texture(std::string name = {}) : Object(std::move(name)) {}
};

}  // namespace engine
