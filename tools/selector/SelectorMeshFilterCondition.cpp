/*
 * Narrows a selection of mesh filters in a fixed order: sub-mesh count, excluded and expected
 * meshes, then excluded and expected name words. Each step removes from the selector's shared
 * results, so a later step sees what is left. Steps that read the mesh itself throw on a filter
 * without one, while the steps comparing meshes accept it.
 */
#include "tools/selector/SelectorMeshFilterCondition.h"

#include <algorithm>

#include "platform/render/MeshFilter.h"
#include "tools/selector/AssetEquality.h"
#include "tools/selector/RequireAs.h"

namespace game {
namespace {

const std::shared_ptr<engine::Mesh>& MeshOf(SelectorCondition::Entry e) {
    return RequireAs<engine::MeshFilter>(e).sharedMesh();
}

// The tests that read the mesh itself: a filter without one stops the command.
engine::Mesh& RequiredMeshOf(SelectorCondition::Entry e) { return RequireAs<engine::Mesh>(MeshOf(e).get()); }

}  // namespace

void SelectorMeshFilterCondition::Reset() {
    SelectorCondition::Reset();
    if (targetSelector) targetSelector->targetTypeName = "MeshFilter";
}

void SelectorMeshFilterCondition::CullResult() {
    if (!PrepareResults()) return;
    CullSubMeshArrayLength();
    for (const auto& mesh : exceptMeshs) CullObjectByExceptMesh(mesh);
    if (!expectMeshs.empty()) CullObjectByExpectMesh(expectMeshs);
    // find reports an empty word in every name, so an empty excluded word would clear the whole
    // selection.
    for (const auto& word : selfExceptWords)
        if (!word.empty()) CullObjectByExceptSelfName(word);
    if (!selfExpectWords.empty()) CullObjectByExpectSelfName(selfExpectWords);
}

void SelectorMeshFilterCondition::CullSubMeshArrayLength() {
    if (requireSingleSubMesh == requireMultiSubMesh) return;
    // Single drops counts of 2 and more and multi drops 0 and 1, so a mesh with no sub-meshes
    // passes as single.
    if (requireSingleSubMesh) RemoveWhere([](Entry e) { return RequiredMeshOf(e).subMeshCount() >= 2; });
    else RemoveWhere([](Entry e) { return RequiredMeshOf(e).subMeshCount() <= 1; });
}

void SelectorMeshFilterCondition::CullObjectByExceptMesh(const std::shared_ptr<engine::Mesh>& mesh) {
    // MeshOf is used without requiring a mesh, so an empty entry can remove filters that have
    // none.
    RemoveWhere([&mesh](Entry e) { return SameAsset(MeshOf(e), mesh); });
}

void SelectorMeshFilterCondition::CullObjectByExpectMesh(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
    KeepWhere([&meshes](Entry e) { return ContainsAsset(meshes, MeshOf(e)); });
}

void SelectorMeshFilterCondition::CullObjectByExceptSelfName(const std::string& word) {
    RemoveWhere([&word](Entry e) { return RequiredMeshOf(e).name().find(word) != std::string::npos; });
}

void SelectorMeshFilterCondition::CullObjectByExpectSelfName(const std::vector<std::string>& words) {
    KeepWhere([&words](Entry e) {
        const std::string& name = RequiredMeshOf(e).name();
        return std::any_of(words.begin(), words.end(),
                           [&name](const std::string& w) { return name.find(w) != std::string::npos; });
    });
}

}  // namespace game
