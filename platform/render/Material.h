#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/AssetPtr.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/render/Texture.h"

namespace engine {

// A shader by name plus named properties (colours, textures with offset and scale, floats,
// vectors). There is no shader to declare properties here: a property exists once set, and
// a new material has "_Color" white and "_MainTex" empty, as the common shaders do. Reading
// a property that does not exist logs a warning and gives a neutral value. Held by
// std::shared_ptr (see Texture2D.h).
class Material : public Object {
public:
    explicit Material(std::string shaderName = "Standard");
    // A new asset with the same shader, properties and queue (a new instance id); textures
    // are shared, not copied.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& shader() const { return shader_; }
    void set_shader(std::string shaderName) { shader_ = std::move(shaderName); }

    bool HasProperty(std::string_view name) const;

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& value);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Integers are stored as floats, as shaders see them.
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(const Vector2& value) { SetTextureOffset("_MainTex", value); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(const Vector2& value) { SetTextureScale("_MainTex", value); }

    // Draw order; 2000 (opaque geometry) unless set.
    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int value) { renderQueue_ = value; }

    // Takes every property of `other` (shader and queue stay).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    void Missing(std::string_view kind, std::string_view name) const;

    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    int renderQueue_ = 2000;
};

}  // namespace engine
