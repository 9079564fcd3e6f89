#pragma once

#include <memory>

#include "platform/render/RenderSurface.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

// The headless renderer of one engine: owns the screen surface and the active render target,
// and at the render phase clears the screen and every camera's target with the cameras'
// clear colours (in depth order) and sends visibility changes.
class RenderSystem final : public EngineSystem {
public:
    // The system of the running engine, added on first use.
    static RenderSystem& Current();

    RenderSurface& surface() { return surface_; }
    std::shared_ptr<RenderTexture> activeTexture() const { return active_; }
    void set_activeTexture(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }

    void OnRender() override;

private:
    RenderSurface surface_;
    std::shared_ptr<RenderTexture> active_;
};

}  // namespace engine
