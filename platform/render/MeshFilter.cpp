/*
 * Makes a filter's private mesh, using a weak reference to recognise a copy it already made.
 */
#include "platform/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!IsAlive(mesh_) || copy_.lock() == mesh_) return mesh_;
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->set_name(mesh_->name() + " Instance");
    copy_ = copy;
    mesh_ = std::move(copy);
    return mesh_;
}

}  // namespace engine
