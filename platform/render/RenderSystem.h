#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/FramePacket.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;

// The renderer of one engine. It owns the screen surface, the active render target and the
// backend, and knows the enabled cameras, the renderers and particle systems on active
// objects (they sign in and out themselves). Each frame, at the render phase, before OnGUI:
//   1. the screen is cleared to opaque black (so immediate drawing starts afresh);
//   2. every enabled camera clears its part of its target (the screen or its texture) in
//      depth order, lower first, equal depths in the order they were enabled;
//   3. particle systems advance by the scaled frame time;
//   4. each renderer's visibility against the main camera is updated, and the behaviours of
//      an object whose renderer changed get OnBecameVisible / OnBecameInvisible.
// After OnGUI a backend that draws gets the frame's packet. Under the null backend a frame is
// drawn only when something reads the screen (ScreenPixels, DrawPicture), by a drawing device
// made on first need; without one, reads see the cameras' clear colours.
class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    SystemOrder order() const override { return SystemOrder::Rendering; }
    // The system of the running engine, added on first use.
    static RenderSystem& Current();

    RenderSurface& surface() { return surface_; }
    std::shared_ptr<RenderTexture> activeTexture() const { return active_; }
    void set_activeTexture(std::shared_ptr<RenderTexture> target) { active_ = std::move(target); }

    // Live cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;
    // The first live camera tagged so, without building the list: behaviours ask each frame.
    Camera* FirstCameraTagged(std::string_view tag) const;
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddParticleSystem(ParticleSystem& system);
    void RemoveParticleSystem(ParticleSystem& system);

    void OnRender() override;
    void OnAfterGUI() override;

    // The backend that gets every frame after OnGUI; the null one unless set.
    RenderBackend& backend() { return *backend_; }
    void set_backend(std::unique_ptr<RenderBackend> backend);
    // The UI toolkit (a library above this one) puts its canvases and immediate drawing into
    // each packet through this.
    void SetOverlaySource(std::function<void(FramePacket&)> source) { overlay_ = std::move(source); }

    // The frame as it stands, as plain data: cameras in depth order with what they see, the
    // light, then the UI. Building it changes nothing in the game.
    FramePacket BuildPacket() const;
    // The screen as drawn this frame (drawn now when it was not yet).
    const PixelBuffer& ScreenPixels();
    // Draws the frame as it stands into `out` at `width` x `height` (the screen scaled to
    // it). False when no device can draw (an error line says why, once).
    bool DrawPicture(int width, int height, PixelBuffer& out);
    // Draws one camera now into its render texture (Camera::Render); false without a device.
    bool DrawCamera(const Camera& camera);
    // Whether the main camera sees `renderer` now (enabled, in its mask, distance and view).
    static bool SeenByMainCamera(const Renderer& renderer);

private:
    void RenderCameras();
    void UpdateVisibility();
    std::vector<Camera*> CamerasInDepthOrder() const;
    void InDepthOrder(std::vector<Camera*>& order) const;
    // The backend when it draws, else the process's headless device; nullptr when there is
    // none (said once).
    RenderBackend* Device();

    RenderSurface surface_;
    std::shared_ptr<RenderTexture> active_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Camera*> clearOrder_;  // this frame's cameras, kept for its room
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::unique_ptr<RenderBackend> backend_;
    std::function<void(FramePacket&)> overlay_;
    int drawnFrame_ = -1;       // the frame whose picture the device's screen image holds
    bool screenFetched_ = false;  // surface_ holds that picture
};

}  // namespace engine
