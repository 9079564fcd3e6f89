#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls selected mesh filters by sub-mesh count, by mesh and by mesh name (case-sensitive).
class SelectorMeshFilterCondition : public SelectorCondition {
public:
    std::vector<std::shared_ptr<engine::Mesh>> exceptMeshs;
    std::vector<std::shared_ptr<engine::Mesh>> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;

    void Reset() override;
    void CullResult() override;
    // Skipped when both flags are set or neither is.
    void CullSubMeshArrayLength();
    void CullObjectByExceptMesh(const std::shared_ptr<engine::Mesh>& mesh);
    void CullObjectByExpectMesh(const std::vector<std::shared_ptr<engine::Mesh>>& meshes);
    void CullObjectByExceptSelfName(const std::string& word);
    void CullObjectByExpectSelfName(const std::vector<std::string>& words);
};

}  // namespace game
