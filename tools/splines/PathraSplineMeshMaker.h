#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "tools/splines/NormalDirection.h"

namespace engine {
class Mesh;
class MeshFilter;
class PathraSpline;
}  // namespace engine

namespace game {

// Base of the components that build a mesh straight through a spline's control points (no
// sampling between them). They rebuild on their first frame, when `refresh` is set again, or
// every frame with `autoRefresh`; every rebuild makes a new mesh and lets the old one go.
class PathraSplineMeshMaker : public engine::Behaviour {
public:
    engine::Ref<engine::MeshFilter> targetMeshFilter;
    engine::Ref<engine::PathraSpline> targetPathraSpline;
    NormalDirection normalDirection = NormalDirection::Front;
    // World units per texture repeat; a zero axis gives texture coordinate 0 along it.
    engine::Vector2 textureUnitSize{1.0f, 1.0f};
    bool refresh = true;
    bool autoRefresh = false;
    bool meshColliderFlag = true;

    virtual void Reset();
    void Start() override {}
    void Update() override;
    // To the filter, and to the object's mesh collider (added when missing) when asked.
    virtual void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    virtual void UpdateMesh();

protected:
    // The guards both makers share; false (with `tooFewMessage` logged) when nothing is built.
    bool ReadPoints(int minimumPoints, const char* tooFewMessage, std::vector<engine::Vector3>& localPoints);
    // Assigns the arrays to a new mesh and hands it on.
    void Finish(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uv, std::vector<int> triangles);
    static float PerUnit(float length, float unitSize) { return unitSize == 0.0f ? 0.0f : length / unitSize; }
};

}  // namespace game
