/*
 * Narrows a selection of renderers by their shared materials. CullResult checks the slot count
 * first, then materials, textures and shaders, and for each of these three runs the excluded
 * entries before the expected list. Steps remove from the selector's shared results, so a renderer
 * must pass all of them to stay. The static Contain methods do the matching and go through the
 * slots until one fits.
 */
#include "tools/selector/SelectorRendererCondition.h"

#include <algorithm>

#include "tools/selector/AssetEquality.h"
#include "tools/selector/RequireAs.h"

namespace game {
namespace {

engine::Renderer* RendererOf(SelectorCondition::Entry e) { return &RequireAs<engine::Renderer>(e); }

template <class List, class Test>
bool AnyOf(const List& list, Test test) {
    // An empty list gives false, so a renderer without slots shows no texture and uses no shader.
    return std::any_of(list.begin(), list.end(), test);
}

}  // namespace

void SelectorRendererCondition::Reset() {
    SelectorCondition::Reset();
    if (targetSelector) targetSelector->targetTypeName = "Renderer";
}

void SelectorRendererCondition::CullResult() {
    if (!PrepareResults()) return;
    CullMaterialArrayLength();
    for (const auto& m : exceptMaterials) CullObjectByExceptMaterial(m);
    // Entries of an expect list are alternatives, while the lists add up: with materials A, B and
    // shader S, a renderer needs A or B, and S.
    if (!expectMaterials.empty()) CullObjectByExpectMaterial(expectMaterials);
    for (const auto& t : exceptTextures) CullObjectByExceptTexture(t);
    if (!expectTextures.empty()) CullObjectByExpectTexture(expectTextures);
    for (const auto& s : exceptShaders) CullObjectByExceptShader(s);
    if (!expectShaders.empty()) CullObjectByExpectShader(expectShaders);
}

void SelectorRendererCondition::CullMaterialArrayLength() {
    if (requireSingleMatetrial == requireMultiMatetrial) return;
    // Single drops 2 and more slots, multi drops 0 and 1, so a renderer with no slots passes as
    // single. Empty slots count too.
    if (requireSingleMatetrial) RemoveWhere([](Entry e) { return RendererOf(e)->sharedMaterials().size() > 1; });
    else RemoveWhere([](Entry e) { return RendererOf(e)->sharedMaterials().size() <= 1; });
}

void SelectorRendererCondition::CullObjectByExceptMaterial(const std::shared_ptr<engine::Material>& material) {
    RemoveWhere([&material](Entry e) { return ContainTargetMaterial(RendererOf(e), material); });
}

void SelectorRendererCondition::CullObjectByExpectMaterial(const std::vector<std::shared_ptr<engine::Material>>& materials) {
    KeepWhere([&materials](Entry e) {
        engine::Renderer* r = RendererOf(e);
        return AnyOf(materials, [r](const auto& m) { return ContainTargetMaterial(r, m); });
    });
}

void SelectorRendererCondition::CullObjectByExceptTexture(const std::shared_ptr<engine::Texture>& texture) {
    // texturePropertyName is read when the test runs, and the same property serves both texture
    // lists.
    RemoveWhere([this, &texture](Entry e) { return ContainTargetTexture(RendererOf(e), texturePropertyName, texture); });
}

void SelectorRendererCondition::CullObjectByExpectTexture(const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    KeepWhere([this, &textures](Entry e) {
        engine::Renderer* r = RendererOf(e);
        return AnyOf(textures, [this, r](const auto& t) { return ContainTargetTexture(r, texturePropertyName, t); });
    });
}

void SelectorRendererCondition::CullObjectByExceptShader(const std::string& shader) {
    RemoveWhere([&shader](Entry e) { return ContainTargetShader(RendererOf(e), shader); });
}

void SelectorRendererCondition::CullObjectByExpectShader(const std::vector<std::string>& shaders) {
    KeepWhere([&shaders](Entry e) {
        engine::Renderer* r = RendererOf(e);
        return AnyOf(shaders, [r](const std::string& s) { return ContainTargetShader(r, s); });
    });
}

bool SelectorRendererCondition::ContainTargetMaterial(engine::Renderer* renderer,
                                                      const std::shared_ptr<engine::Material>& material) {
    return ContainsAsset(RequireAs<engine::Renderer>(renderer).sharedMaterials(), material);
}

bool SelectorRendererCondition::ContainTargetTexture(engine::Renderer* renderer, const std::string& propertyName,
                                                     const std::shared_ptr<engine::Texture>& texture) {
    // A material without the property shows no texture there (asked quietly: most do not have it).
    return AnyOf(RequireAs<engine::Renderer>(renderer).sharedMaterials(), [&](const auto& m) {
        // Empty slots are passed over, so they never match an empty texture entry.
        if (!engine::IsAlive(m)) return false;
        // A live material without the property counts as showing no texture, so an empty entry in
        // exceptTextures removes renderers that have such a material.
        std::shared_ptr<engine::Texture> shown = m->HasProperty(propertyName) ? m->GetTexture(propertyName) : nullptr;
        return SameAsset(shown, texture);
    });
}

bool SelectorRendererCondition::ContainTargetShader(engine::Renderer* renderer, const std::string& shader) {
    // Shader names must match whole and in case, unlike the substring tests on object names.
    return AnyOf(RequireAs<engine::Renderer>(renderer).sharedMaterials(),
                 [&shader](const auto& m) { return engine::IsAlive(m) && m->shader() == shader; });
}

}  // namespace game
