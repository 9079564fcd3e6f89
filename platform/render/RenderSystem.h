#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;

// The headless renderer of one engine. It owns the screen surface and the active render
// target, and knows the enabled cameras, the renderers and particle systems on active
// objects (they sign in and out themselves). Each frame, at the render phase, before OnGUI:
//   1. the screen is cleared to opaque black (so immediate drawing starts afresh);
//   2. every enabled camera renders into its target (the screen or its texture) in depth
//      order, lower first, equal depths in the order they were enabled;
//   3. particle systems advance by the scaled frame time;
//   4. each renderer's visibility against the main camera is updated, and the behaviours of
//      an object whose renderer changed get OnBecameVisible / OnBecameInvisible.
class RenderSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Rendering; }
    // The system of the running engine, added on first use.
    static RenderSystem& Current();

    RenderSurface& surface() { return surface_; }
    std::shared_ptr<RenderTexture> activeTexture() const { return active_; }
    void set_activeTexture(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }

    // Live cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddParticleSystem(ParticleSystem& system);
    void RemoveParticleSystem(ParticleSystem& system);

    void OnRender() override;

private:
    void RenderCameras();
    void UpdateVisibility();

    RenderSurface surface_;
    std::shared_ptr<RenderTexture> active_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
