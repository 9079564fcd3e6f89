#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace engine {

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::ToWorld(const Transform& t, const Bounds& local) {
    const Vector3 mn = local.min(), mx = local.max();
    Bounds out(t.TransformPoint(mn), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        out.Encapsulate(t.TransformPoint(corner));
    }
    return out;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> value) {
    if (materials_.empty()) materials_.push_back(std::move(value));
    else materials_[0] = std::move(value);
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> value) { materials_ = std::move(value); }

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    std::shared_ptr<Material>& m = materials_[slot];
    if (!IsAlive(m)) return m;
    const bool ours = std::any_of(copies_.begin(), copies_.end(), [&](const std::weak_ptr<Material>& w) {
        return w.lock() == m;
    });
    if (ours) return m;
    auto copy = std::make_shared<Material>(*m);
    copy->set_name(m->name() + " (Instance)");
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
