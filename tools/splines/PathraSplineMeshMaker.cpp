/*
 * Holds what the spline mesh builders share: when to rebuild, how points are read, and how a mesh
 * is delivered. A derived UpdateMesh calls ReadPoints, computes its arrays, and passes them to
 * Finish, which calls SetMesh. The refresh flag is cleared at the end of that path.
 */
#include "tools/splines/PathraSplineMeshMaker.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector4.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/spline/PathraSpline.h"

namespace game {

void PathraSplineMeshMaker::Reset() {
    targetMeshFilter = GetComponent<engine::MeshFilter>();
    targetPathraSpline = GetComponent<engine::PathraSpline>();
}

void PathraSplineMeshMaker::Update() {
    if (autoRefresh || refresh) UpdateMesh();
}

void PathraSplineMeshMaker::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    targetMeshFilter->set_sharedMesh(std::move(mesh));
    // With the flag off, a collider already on the object is left as it is.
    if (!meshColliderFlag) return;
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!collider) collider = gameObject()->AddComponent<engine::MeshCollider>();
    const auto& shared = targetMeshFilter->sharedMesh();
    // The collider gets its own copies, because the mesh stays shared with the filter.
    std::vector<engine::Vector3> vertices = shared ? shared->vertices() : std::vector<engine::Vector3>{};
    std::vector<int> triangles = shared ? shared->triangles() : std::vector<int>{};
    // A new collision shape costs far more than the mesh (its search tree is built anew), and
    // `autoRefresh` on a spline that does not move would pay for it every frame for nothing.
    if (collider->vertices() == vertices && collider->triangles() == triangles) return;
    collider->SetMesh(std::move(vertices), std::move(triangles));
}

// The base builds nothing and just drops the request; derived makers replace this and clear the
// flag through Finish.
void PathraSplineMeshMaker::UpdateMesh() { refresh = false; }

bool PathraSplineMeshMaker::ReadPoints(int minimumPoints, const char* tooFewMessage,
                                       std::vector<engine::Vector3>& localPoints) {
    if (!targetMeshFilter || !targetPathraSpline) return false;
    engine::PathraSpline& spline = *targetPathraSpline;
    // Refresh must come before the count and the positions are read, so that both reflect the
    // current control points.
    spline.Refresh();
    if (spline.pointCount() < minimumPoints) {
        engine::Debug::LogError(tooFewMessage, this);
        return false;
    }
    // Points are turned from world space into the spline object's frame, the one the vertices are
    // expressed in.
    const engine::Transform* frame = spline.transform();
    localPoints.clear();
    localPoints.reserve(spline.pointCount() + 1);
    for (int i = 0; i < spline.pointCount(); ++i)
        localPoints.push_back(frame->InverseTransformPoint(spline.GetPointPosition(i)));
    return true;
}

void PathraSplineMeshMaker::Finish(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uv,
                                   std::vector<int> triangles) {
    // The count is taken before the vertices are moved away, since the tangent and normal arrays
    // need one entry per vertex.
    size_t count = vertices.size();
    auto mesh = std::make_shared<engine::Mesh>(gameObject()->name());
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_tangents(std::vector<engine::Vector4>(count, engine::Vector4(1, 0, 0, 1)));
    mesh->set_triangles(std::move(triangles));
    // Every normal points up whatever the surface's slope, so a fence is lit like flat ground.
    mesh->set_normals(std::vector<engine::Vector3>(count, engine::Vector3::up()));
    SetMesh(std::move(mesh));
    // A maker that returns early on a failed ReadPoints does not get here, so its request stays
    // set and the next Update tries again.
    refresh = false;
}

}  // namespace game
