/*
 * Keeps a renderer's material slots, its cached world box and its place in the render system.
 * Activation adds the renderer to the current RenderSystem; deactivation and destruction both take
 * it out. A local box handed to ToWorld is carried into world space again only when the box or the
 * transform chain has changed. Slots hold the assigned assets until material() or materials()
 * swaps in private copies through OwnCopy.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::ToWorld(const Bounds& local) const {
    const Transform& t = *transform();
    if (boxKept_ && Same(local.center(), localBox_.center()) && Same(local.extents(), localBox_.extents()) &&
        !boxWatch_.Changed(t))
        return worldBox_;
    // Not from the eight corners: the box around an affine image of a box is its carried
    // centre and, on each world axis, the image's half-axes' absolute reaches added up.
    const Vector3 e = local.extents();
    // Each half-axis is carried separately. Half extents (1, 2, 0) turned 90 degrees about Z give
    // x = (0, 1, 0) and y = (-2, 0, 0), so half becomes (2, 1, 0).
    const Vector3 x = t.TransformVector({e.x, 0, 0}), y = t.TransformVector({0, e.y, 0}),
                  z = t.TransformVector({0, 0, e.z});
    const Vector3 half{std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x), std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y),
                       std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z)};
    worldBox_ = Bounds(t.TransformPoint(local.center()), half * 2.0f);
    localBox_ = local;
    boxWatch_.Capture(t);
    boxKept_ = true;
    return worldBox_;
}

bool Renderer::isVisible() const {
    if (gameObject()->Handles(kHandlesVisibility)) return visible_;
    return RenderSystem::SeenByMainCamera(*this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> value) {
    // With no slots yet the first one is made; otherwise slots after the first stay as they are.
    if (materials_.empty()) materials_.push_back(std::move(value));
    else materials_[0] = std::move(value);
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> value) { materials_ = std::move(value); }

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    std::shared_ptr<Material>& m = materials_[slot];
    if (!IsAlive(m)) return m;
    // A slot counts as owned only if this renderer made the copy. A material assigned later, even
    // another renderer's copy, is therefore copied on the next access.
    const bool ours = std::any_of(copies_.begin(), copies_.end(), [&](const std::weak_ptr<Material>& w) {
        return w.lock() == m;
    });
    if (ours) return m;
    auto copy = std::make_shared<Material>(*m);
    copy->set_name(m->name() + " (Instance)");
    // Dead entries are dropped whenever a copy is added, so repeated replacing does not make the
    // list grow without end.
    std::erase_if(copies_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    copies_.push_back(copy);
    m = copy;
    return m;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

void Renderer::OnActivated() { RenderSystem::Current().AddRenderer(*this); }

void Renderer::OnDeactivated() {
    visible_ = false;
    RenderSystem::Current().RemoveRenderer(*this);
}

void Renderer::OnDestroying() { RenderSystem::Current().RemoveRenderer(*this); }

}  // namespace engine
