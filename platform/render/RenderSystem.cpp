/*
 * Runs the render phase and decides when a picture is really drawn. OnRender clears, advances
 * particles and updates visibility; after the GUI, a backend that draws gets a packet built from
 * the registered cameras, renderers and particle systems. Otherwise drawing waits for
 * ScreenPixels, DrawPicture or DrawCamera, which borrow a headless device. drawnFrame_ and
 * screenFetched_ track where the frame's picture is, so code that draws something else on the
 * device must reset both.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FramePacketBuilder.h"
#include "platform/render/Frustum.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Dead references are dropped on each sign-in, so the list doesn't grow with destroyed
    // objects. An item already listed keeps its place, which for cameras decides ties in depth.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

// The raw pointers hold only until something destroys an object, so use the result at once and
// don't store it.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list)
        if (r) out.push_back(r.get());
    return out;
}

// The range check comes first because shifting a 32-bit value by 32 or more is undefined. Mask 5
// (binary 101) contains layers 0 and 2 and no others.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer) & 1u) != 0;
}

// Goes from the cheapest test to the dearest: mask, distance, then frustum. The mask test must
// stay first, since it also proves that the layer is within 0 to 31 before it indexes
// layerCullDistances.
bool SeenBy(const Camera& camera, const Frustum& frustum, const Renderer& renderer) {
    const GameObject* go = renderer.gameObject();
    if (!InMask(camera.cullingMask, go->layer())) return false;
    const Bounds b = renderer.bounds();
    const float cull = camera.layerCullDistances[static_cast<size_t>(go->layer())];
    // A cull distance of 0 or less means no limit for that layer. The distance is measured to the
    // centre of the bounds, so a large object can be culled while its near edge is still within
    // range.
    if (cull > 0 && Vector3::Distance(camera.transform()->position(), b.center()) > cull) return false;
    return frustum.Intersects(b);
}

}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem& RenderSystem::Current() { return Engine::Current().AddSystem<RenderSystem>(); }

std::vector<Camera*> RenderSystem::cameras() const { return Live(cameras_); }
Camera* RenderSystem::FirstCameraTagged(std::string_view tag) const {
    for (const Ref<Camera>& r : cameras_)
        if (Camera* c = r.get(); c && c->CompareTag(tag)) return c;
    return nullptr;
}
void RenderSystem::AddCamera(Camera& camera) { AddOnce(cameras_, camera); }
void RenderSystem::RemoveCamera(Camera& camera) { Remove(cameras_, camera); }
void RenderSystem::AddRenderer(Renderer& renderer) { AddOnce(renderers_, renderer); }
void RenderSystem::RemoveRenderer(Renderer& renderer) { Remove(renderers_, renderer); }
void RenderSystem::AddParticleSystem(ParticleSystem& system) { AddOnce(particles_, system); }
void RenderSystem::RemoveParticleSystem(ParticleSystem& system) { Remove(particles_, system); }

void RenderSystem::OnRender() {
    surface_.screen().Fill(Color32(0, 0, 0, 255));
    screenFetched_ = false;
    // No frame's picture counts as drawn from here on, so a screen read before OnAfterGUI draws
    // the scene as it stands then.
    drawnFrame_ = -1;
    RenderCameras();
    const float dt = Time::deltaTime();
    for (ParticleSystem* p : Live(particles_)) p->Advance(dt);
    UpdateVisibility();
}

void RenderSystem::OnAfterGUI() {
    if (!backend_ || !backend_->draws()) return;
    backend_->Draw(BuildPacket(), surface_.width(), surface_.height());
    drawnFrame_ = Time::frameCount();
}

std::vector<Camera*> RenderSystem::CamerasInDepthOrder() const {
    std::vector<Camera*> order;
    InDepthOrder(order);
    return order;
}

// Swaps only on a strictly lower depth. Cameras A, B, C with depths 1, 0, 1 come out as B, A, C: A
// stays ahead of C because it was enabled first.
void RenderSystem::InDepthOrder(std::vector<Camera*>& order) const {
    order.clear();
    for (const Ref<Camera>& r : cameras_)
        if (Camera* c = r.get()) order.push_back(c);
    // A handful of cameras: an insertion sort, stable and without a buffer of its own.
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t k = i; k > 0 && order[k]->depth < order[k - 1]->depth; --k) std::swap(order[k], order[k - 1]);
}

void RenderSystem::RenderCameras() {
    InDepthOrder(clearOrder_);
    for (Camera* c : clearOrder_) c->Clear();
}

void RenderSystem::set_backend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    // The new backend has drawn nothing yet, so pictures made by the old one no longer count.
    drawnFrame_ = -1;
    screenFetched_ = false;
}

FramePacket RenderSystem::BuildPacket() const {
    FramePacket packet;
    packet.width = surface_.width();
    packet.height = surface_.height();
    FramePacketBuilder::AddCameras(packet, CamerasInDepthOrder(), Live(renderers_), Live(particles_));
    FramePacketBuilder::AddLight(packet);
    if (overlay_) overlay_(packet);
    return packet;
}

// Callers must handle nullptr. The null backend reports draws() as false and so falls through to
// the headless device.
RenderBackend* RenderSystem::Device() {
    if (backend_ && backend_->draws()) return backend_.get();
    return GlBackend::Headless();
}

const PixelBuffer& RenderSystem::ScreenPixels() {
    // Both conditions are needed: the device may have drawn this frame without its pixels having
    // been copied into surface_ yet.
    if (screenFetched_ && drawnFrame_ == Time::frameCount()) return surface_.screen();
    RenderBackend* device = Device();
    // Without a device the surface still holds the black fill and whatever the cameras cleared.
    if (!device) return surface_.screen();
    if (drawnFrame_ != Time::frameCount()) {
        device->Draw(BuildPacket(), surface_.width(), surface_.height());
        drawnFrame_ = Time::frameCount();
    }
    device->ReadScreen(surface_.screen());
    screenFetched_ = true;
    return surface_.screen();
}

bool RenderSystem::DrawPicture(int width, int height, PixelBuffer& out) {
    RenderBackend* device = Device();
    if (!device || width < 1 || height < 1) return false;
    device->Draw(BuildPacket(), width, height);
    device->ReadScreen(out);
    // The device's screen image now holds this picture, not the screen's.
    drawnFrame_ = -1;
    screenFetched_ = false;
    return true;
}

// Needs a live target texture. The packet holds this one camera and the light, without the
// overlay, so no UI lands in the texture.
bool RenderSystem::DrawCamera(const Camera& camera) {
    if (!IsAlive(camera.targetTexture)) return false;
    RenderBackend* device = Device();
    if (!device) return false;
    FramePacket packet;
    packet.width = surface_.width();
    packet.height = surface_.height();
    FramePacketBuilder::AddCameras(packet, {const_cast<Camera*>(&camera)}, Live(renderers_), Live(particles_));
    FramePacketBuilder::AddLight(packet);
    // The picture goes to the camera's texture, so the device's own screen image is made as small
    // as possible. The packet still carries the real screen size.
    device->Draw(packet, 1, 1);
    drawnFrame_ = -1;
    screenFetched_ = false;
    return true;
}

// Builds a new frustum on each call; UpdateVisibility shares one across all the renderers it
// checks.
bool RenderSystem::SeenByMainCamera(const Renderer& renderer) {
    Camera* main = Camera::main();
    return main && renderer.enabled() && SeenBy(*main, Frustum(*main), renderer);
}

// Works in two passes: the first compares and stores each new state, the second tells the
// listeners. Callbacks therefore never run while renderers_ is being walked, and each one sees the
// states of the whole frame already settled.
void RenderSystem::UpdateVisibility() {
    // Only objects that listen for the change are followed frame by frame (a renderer's
    // isVisible works itself out when asked): most renderers have no listener, and their
    // boxes are then worked out only for the cameras that draw.
    bool looked = false;
    Camera* main = nullptr;
    std::optional<Frustum> frustum;
    std::vector<Ref<Renderer>> changed;  // the callbacks may add, remove or destroy renderers
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* r = ref.get();
        if (!r || !r->gameObject()->Handles(kHandlesVisibility)) continue;
        if (!looked) {
            looked = true;
            main = Camera::main();
            if (main) frustum.emplace(*main);
        }
        // Without a main camera everything counts as unseen. The frustum is empty then, and the
        // test of main keeps it from being dereferenced.
        const bool visible = main && r->enabled() && SeenBy(*main, *frustum, *r);
        if (visible == r->visible_) continue;
        r->visible_ = visible;
        changed.emplace_back(r);
    }
    for (const Ref<Renderer>& r : changed) {
        // An earlier callback may have destroyed this renderer.
        if (!r) continue;
        const bool visible = r->visible_;
        // Listeners are copied out as references, since a callback may add or remove components on
        // the object being walked.
        std::vector<Ref<Behaviour>> listeners;
        for (const auto& c : r->gameObject()->components())
            if (c->phases() & kHandlesVisibility) listeners.emplace_back(static_cast<Behaviour*>(c.get()));
        for (const Ref<Behaviour>& ref : listeners) {
            Behaviour* b = ref.get();
            if (!b) continue;
            if (visible) SceneGraph::Guard(b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
            else SceneGraph::Guard(b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
        }
    }
}

}  // namespace engine
