#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls selected renderers by material count, materials, textures under one property, and
// shaders (by name), all read from the shared materials.
class SelectorRendererCondition : public SelectorCondition {
public:
    std::vector<std::shared_ptr<engine::Material>> exceptMaterials;
    std::vector<std::shared_ptr<engine::Material>> expectMaterials;
    std::vector<std::shared_ptr<engine::Texture>> exceptTextures;
    std::vector<std::shared_ptr<engine::Texture>> expectTextures;
    std::vector<std::string> exceptShaders;
    std::vector<std::string> expectShaders;
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    std::string texturePropertyName = "_MainTex";

    void Reset() override;
    void CullResult() override;
    // Skipped when both flags are set or neither is.
    void CullMaterialArrayLength();
    void CullObjectByExceptMaterial(const std::shared_ptr<engine::Material>& material);
    void CullObjectByExpectMaterial(const std::vector<std::shared_ptr<engine::Material>>& materials);
    void CullObjectByExceptTexture(const std::shared_ptr<engine::Texture>& texture);
    void CullObjectByExpectTexture(const std::vector<std::shared_ptr<engine::Texture>>& textures);
    void CullObjectByExceptShader(const std::string& shader);
    void CullObjectByExpectShader(const std::vector<std::string>& shaders);

    // Any slot holds the material (an empty slot matches an empty material).
    static bool ContainTargetMaterial(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material);
    // Any non-empty slot gives the texture under the property.
    static bool ContainTargetTexture(engine::Renderer* renderer, const std::string& propertyName,
                                     const std::shared_ptr<engine::Texture>& texture);
    // Any non-empty slot uses the shader.
    static bool ContainTargetShader(engine::Renderer* renderer, const std::string& shader);
};

}  // namespace game
