/*
 * Flattens the scene into a FramePacket: one CameraView per camera, filled with draw items, and
 * the first active directional light. For each camera, AddCameras sets up the view and projection,
 * then a CameraPass tests each renderer, turns the visible ones into items, adds the particles and
 * sorts last, since the order depends on every item's depth, queue and blend flag. Material values
 * are resolved into the items as they are added. Scene objects are only read, and the same
 * renderers are tested afresh for each camera.
 */
#include "platform/render/FramePacketBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Queues from here on are drawn blended, after the opaque ones.
constexpr int kTransparentQueue = 2450;

bool InMask(int mask, int layer) {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. A mask of 5 lets through layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer) & 1u) != 0;
}

Matrix4x4 WorldMatrix(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* parent = t.parent();
    // Climbs to the root, with the parent on the left so that the local placement applies first.
    // Multiplying matrices keeps the skew that a rotated child gets under an unevenly scaled
    // parent, which one position, rotation and scale cannot express.
    return parent ? WorldMatrix(*parent) * local : local;
}

// Camera space looks along +Z; GL clip space wants the view along -Z.
Matrix4x4 Projection(const Camera& c) {
    const float aspect = c.aspect();
    // Near is kept above zero and far beyond near, since equal planes would divide by zero: 0 and
    // 0 become 0.0001 and 0.0011.
    const float nearPlane = std::max(c.nearClipPlane, 1e-4f);
    const float farPlane = std::max(c.farClipPlane, nearPlane + 1e-3f);
    Matrix4x4 gl;
    if (c.orthographic) {
        const float h = c.orthographicSize, w = h * aspect;
        gl = Matrix4x4::Ortho(-w, w, -h, h, nearPlane, farPlane);
    } else {
        gl = Matrix4x4::Perspective(std::clamp(c.fieldOfView, 0.01f, 179.0f), aspect, nearPlane, farPlane);
    }
    // The flip applies before the projection: a point 10 ahead enters it at z -10.
    return gl * Matrix4x4::Scale({1, 1, -1});
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The material's colour, texture and how it is shaded, as the common shaders read them.
void Resolve(const Material* m, DrawItem& item) {
    // Without a live material the item keeps its defaults: white, lit, opaque, queue 2000.
    if (!m || !m->alive()) return;
    const std::string_view shader = m->shader();
    if (m->HasProperty("_Color")) item.color = m->GetColor("_Color");
    if (m->HasProperty("_MainTex")) {
        item.texture = m->GetTexture("_MainTex");
        if (!IsAlive(item.texture)) item.texture = nullptr;
        item.uvOffset = m->GetTextureOffset("_MainTex");
        item.uvScale = m->GetTextureScale("_MainTex");
    }
    item.queue = m->renderQueue();
    item.lit = !(StartsWith(shader, "Unlit") || StartsWith(shader, "UI/") || StartsWith(shader, "Sprites/") ||
                 StartsWith(shader, "Particles/") || StartsWith(shader, "GUI/"));
    // Must follow the colour and queue lookups above, as it reads both. An alpha of 0.5 is enough
    // to blend an item in queue 2000.
    item.blend = item.queue >= kTransparentQueue || item.color.a < 1.0f || Contains(shader, "Transparent") ||
                 Contains(shader, "Fade") || StartsWith(shader, "Particles/") || StartsWith(shader, "Sprites/");
}

// Gathers the items of one camera. It holds a reference to the view, so it must be finished before
// another view is added to the packet, which may move the views in memory.
class CameraPass {
public:
    CameraPass(const Camera& camera, CameraView& view) : camera_(camera), view_(view), frustum_(camera) {
        position_ = camera.transform()->position();
        forward_ = camera.transform()->forward();
    }

    bool Sees(const Renderer& r) const {
        const GameObject* go = r.gameObject();
        if (!r.enabled() || !InMask(camera_.cullingMask, go->layer())) return false;
        const Bounds b = r.bounds();
        // InMask has already turned away layers outside 0..31, so the index fits. The distance is
        // measured to the centre of the bounds, whatever their size.
        const float cull = camera_.layerCullDistances[static_cast<size_t>(go->layer())];
        if (cull > 0 && Vector3::Distance(position_, b.center()) > cull) return false;
        return frustum_.Intersects(b);
    }

    void Add(DrawItem item, const Vector3& at) {
        // Depth along the forward axis, not straight-line distance: an object 3 to the side and 4
        // ahead has depth 4.
        item.viewDepth = Vector3::Dot(at - position_, forward_);
        view_.items.push_back(std::move(item));
    }

    void AddMesh(const Renderer& r, DrawItem::Shape shape, std::shared_ptr<Mesh> mesh) {
        const Matrix4x4 world = WorldMatrix(*r.transform());
        // Every sub-mesh sorts by this one point, so those with equal queue and blending tie and
        // keep their slot order.
        const Vector3 at = r.bounds().center();
        const auto& materials = r.sharedMaterials();
        const int subMeshes = shape == DrawItem::Shape::Mesh ? mesh->subMeshCount() : 1;
        const int slots = static_cast<int>(materials.size());
        // One item per sub-mesh and its slot; a single slot draws the whole mesh.
        const bool perSubMesh = subMeshes > 1 && slots > 1;
        // Three sub-meshes with two slots give two items. With no slots there is still one item,
        // using the default material values.
        const int count = perSubMesh ? std::min(subMeshes, slots) : 1;
        for (int i = 0; i < count; ++i) {
            DrawItem item;
            item.shape = shape;
            item.mesh = mesh;
            item.subMesh = perSubMesh ? i : -1;
            item.world = world;
            item.layer = r.gameObject()->layer();
            item.sourceId = r.GetInstanceID();
            Resolve(i < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(i)].get() : nullptr, item);
            Add(std::move(item), at);
        }
    }

    void AddSprite(const SpriteRenderer& r) {
        const Sprite& s = *r.sprite;
        const Texture2D* tex = s.texture().get();
        if (!IsAlive(s.texture())) return;
        const float ppu = s.pixelsPerUnit();
        const Vector2 size = s.rect().size() / ppu;
        const Vector2 pivot = s.pivot() / ppu;
        // From the pivot to the middle of the sprite, in world units: 200 by 100 pixels at 100 per
        // unit with the pivot at 0, 0 gives 1, 0.5.
        const Vector2 centre = size * 0.5f - pivot;
        const Vector3 flip{r.flipX ? -1.0f : 1.0f, r.flipY ? -1.0f : 1.0f, 1.0f};
        DrawItem item;
        item.shape = DrawItem::Shape::Quad;
        // Read right to left: the unit quad is sized and shifted, then flipped, then placed.
        // Flipping after the shift mirrors the sprite about its pivot instead of its middle.
        item.world = WorldMatrix(*r.transform()) * Matrix4x4::Scale(flip) *
                     Matrix4x4::TRS({centre.x, centre.y, 0}, Quaternion::identity(), {size.x, size.y, 1});
        item.layer = r.gameObject()->layer();
        item.sourceId = r.GetInstanceID();
        item.texture = s.texture();
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // The sprite's part of the texture as fractions: 64 pixels from x 128 of a 256 wide
        // texture give offset 0.5 and scale 0.25.
        item.uvOffset = {s.rect().x / tw, s.rect().y / th};
        item.uvScale = {s.rect().width / tw, s.rect().height / th};
        item.color = r.color;
        item.lit = false;
        item.blend = true;
        item.queue = 3000;
        Add(std::move(item), r.transform()->position());
    }

    void AddParticles(const ParticleSystem& p) {
        const GameObject* go = p.gameObject();
        if (!InMask(camera_.cullingMask, go->layer())) return;
        const Transform& t = *p.transform();
        const Vector3 origin = t.position();
        const Quaternion facing = camera_.transform()->rotation();
        const auto& ages = p.particleAges();
        // Birth number of the first live particle: 10 emitted and 3 alive gives 7, 8 and 9. This
        // relies on ages being in birth order and never outnumbering the emitted count, or the
        // unsigned subtraction wraps.
        const uint64_t first = p.emittedCount() - ages.size();
        const float life = std::max(p.main.startLifetime, 1e-3f);
        for (size_t i = 0; i < ages.size(); ++i) {
            // A fixed direction per birth number inside a 25 degree cone along the emitter's
            // forward axis: no random numbers are drawn, so drawing changes nothing.
            const uint64_t n = first + i;
            const float a = static_cast<float>((n * 2654435761u) % 1000u) / 1000.0f;
            const float b = static_cast<float>((n * 40503u + 17u) % 1000u) / 1000.0f;
            // The square root spreads directions evenly over the cone's cross-section instead of
            // crowding its middle. Birth number 1 gives a 0.761, b 0.52 and a spread of about
            // 0.336.
            const float spread = std::tan(25.0f * kDegToRad) * std::sqrt(b);
            const Vector3 local{std::cos(a * 6.2831853f) * spread, std::sin(a * 6.2831853f) * spread, 1.0f};
            // Position follows from age alone, speed 5 at age 0.5 being 2.5 units out. It starts
            // at the emitter's present place, so live particles move along with it.
            const Vector3 at = origin + t.TransformDirection(local.normalized()) * (p.main.startSpeed * ages[i]);
            DrawItem item;
            item.shape = DrawItem::Shape::Particle;
            const float size = p.main.startSize;
            item.world = Matrix4x4::TRS(at, facing, {size, size, size});
            item.layer = go->layer();
            item.sourceId = p.GetInstanceID();
            item.color = p.main.startColor;
            // Fades evenly to nothing over the lifetime: age 0.5 of 2 leaves three quarters of the
            // alpha.
            item.color.a *= 1.0f - std::clamp(ages[i] / life, 0.0f, 1.0f);
            item.lit = false;
            item.blend = true;
            item.queue = 3000;
            Add(std::move(item), at);
        }
    }

    void Sort() {
        std::stable_sort(view_.items.begin(), view_.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.blend != b.blend) return !a.blend;
            if (a.queue != b.queue) return a.queue < b.queue;
            // Blended items go far to near so that nearer ones mix over what is behind. Opaque
            // ones go near to far, which lets a depth test skip hidden pixels. The stable sort
            // keeps ties in the order they were added.
            return a.blend ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
        });
    }

private:
    const Camera& camera_;
    CameraView& view_;
    Frustum frustum_;
    Vector3 position_;
    Vector3 forward_;
};

}  // namespace

void FramePacketBuilder::AddCameras(FramePacket& packet, const std::vector<Camera*>& cameras,
                                    const std::vector<Renderer*>& renderers,
                                    const std::vector<ParticleSystem*>& particles) {
    for (const Camera* c : cameras) {
        CameraView& view = packet.cameras.emplace_back();
        view.name = c->gameObject()->name();
        const Transform& t = *c->transform();
        // Built with unit scale so that scaling the camera's object does not stretch the view.
        view.view = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
        view.projection = Projection(*c);
        const float x0 = std::clamp(c->rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(c->rect.xMax(), 0.0f, 1.0f);
        const float y0 = std::clamp(c->rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(c->rect.yMax(), 0.0f, 1.0f);
        view.viewport = Rect::MinMaxRect(x0, y0, x1, y1);
        view.clearFlags = c->clearFlags;
        view.background = c->backgroundColor;
        view.cullingMask = c->cullingMask;
        // A destroyed texture leaves the target empty, which means the screen, as in
        // Camera::TargetPixels.
        if (IsAlive(c->targetTexture)) view.target = c->targetTexture;

        CameraPass pass(*c, view);
        for (const Renderer* r : renderers) {
            if (!pass.Sees(*r)) continue;
            // The casts below rely on kind() matching the renderer's real class.
            switch (r->kind()) {
                case Renderer::Kind::Mesh: {
                    const auto* mr = static_cast<const MeshRenderer*>(r);
                    const MeshFilter* filter = mr->filter();
                    if (!filter) break;
                    // A filter whose mesh is unset or destroyed draws as a box. A skinned renderer
                    // in the same state draws nothing.
                    if (IsAlive(filter->sharedMesh())) pass.AddMesh(*mr, DrawItem::Shape::Mesh, filter->sharedMesh());
                    else pass.AddMesh(*mr, DrawItem::Shape::Box, nullptr);
                    break;
                }
                case Renderer::Kind::Sprite: {
                    const auto* sr = static_cast<const SpriteRenderer*>(r);
                    if (IsAlive(sr->sprite)) pass.AddSprite(*sr);
                    break;
                }
                case Renderer::Kind::Skinned: {
                    const auto* skinned = static_cast<const SkinnedMeshRenderer*>(r);
                    if (IsAlive(skinned->sharedMesh)) pass.AddMesh(*skinned, DrawItem::Shape::Mesh, skinned->sharedMesh);
                    break;
                }
                case Renderer::Kind::Point: break;
            }
        }
        // Particles bypass Sees: only the layer mask is tested, not the frustum or the layer's
        // cull distance.
        for (const ParticleSystem* p : particles) pass.AddParticles(*p);
        pass.Sort();
    }
}

void FramePacketBuilder::AddLight(FramePacket& packet) {
    for (const Light* light : GameObject::FindObjectsOfType<Light>()) {
        // The first match in search order wins. With none, the packet's light fields stay as they
        // were.
        if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
        packet.hasLight = true;
        packet.light.direction = light->transform()->forward();
        packet.light.color = light->color;
        packet.light.intensity = light->intensity;
        return;
    }
}

}  // namespace engine
