/*
 * Stores a material's values in four maps by kind: colours, texture slots, floats and vectors.
 * Setters overwrite an entry or add it, and getters look only in the map of their own kind, so a
 * name set as a float is still missing when read as a colour. Failed reads go through one shared
 * warning and return a fallback without adding an entry. Integer reads go through the float
 * getter.
 */
#include "platform/render/Material.h"

#include <cmath>

#include "platform/core/Debug.h"

namespace engine {

// The base receives the name first, while the string is still intact; only then is it moved into
// shader_.
Material::Material(std::string shaderName) : Object(shaderName), shader_(std::move(shaderName)) {
    colors_["_Color"] = Color::white();
    textures_["_MainTex"] = {};
}

Material::Material(const Material& other)
    : Object(other.name()),
      shader_(other.shader_),
      colors_(other.colors_),
      textures_(other.textures_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      renderQueue_(other.renderQueue_) {}

void Material::Missing(std::string_view kind, std::string_view name) const {
    Debug::LogWarning("Material '" + this->name() + "' has no " + std::string(kind) + " property '" +
                          std::string(name) + "'",
                      this);
}

// A texture slot counts even when it holds no texture, so a new material has "_MainTex" although
// its texture is null.
bool Material::HasProperty(std::string_view name) const {
    return colors_.contains(name) || textures_.contains(name) || floats_.contains(name) || vectors_.contains(name);
}

Color Material::GetColor(std::string_view name) const {
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    Missing("colour", name);
    return Color::clear();
}

// Looking up before emplacing means a std::string key is built only for a new name.
void Material::SetColor(std::string_view name, const Color& value) {
    if (auto it = colors_.find(name); it != colors_.end()) it->second = value;
    else colors_.emplace(std::string(name), value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.texture;
    Missing("texture", name);
    return nullptr;
}

// Only the slot's texture is replaced, so an offset and scale set earlier survive a change of
// texture. A new slot starts with offset 0,0 and scale 1,1.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.texture = std::move(value);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.offset;
    Missing("texture", name);
    return {0, 0};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& value) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.offset = value;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.scale;
    Missing("texture", name);
    return {1, 1};
}

void Material::SetTextureScale(std::string_view name, const Vector2& value) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.scale = value;
}

float Material::GetFloat(std::string_view name) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    Missing("float", name);
    return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
    else floats_.emplace(std::string(name), value);
}

int Material::GetInt(std::string_view name) const {
    const float f = GetFloat(name);
    // NaN and infinity have no defined conversion to int, so they give 0. Other values lose their
    // fraction: 2.9 gives 2 and -2.9 gives -2.
    return std::isfinite(f) ? static_cast<int>(f) : 0;
}

Vector4 Material::GetVector(std::string_view name) const {
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
    Missing("vector", name);
    return Vector4::zero();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    if (auto it = vectors_.find(name); it != vectors_.end()) it->second = value;
    else vectors_.emplace(std::string(name), value);
}

// The maps are replaced, not merged, so a property that only this material had is gone afterwards.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    colors_ = other.colors_;
    textures_ = other.textures_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
}

}  // namespace engine
