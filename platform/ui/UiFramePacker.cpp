/*
 * Turns canvas trees and immediate-mode commands into a flat list of triangle meshes and text runs
 * in the packet. Pack picks and sorts the root canvases, and Packer walks each tree, carrying a
 * clip rect downwards and handing graphics to Add. Add chooses a mesh builder by image type; the
 * builders work in the rect's local space, and RectFrame converts their points to packet units.
 * Items are appended in drawing order, later over earlier, so the order of the walk is the
 * picture's stacking.
 */
#include "platform/ui/UiFramePacker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// The clip in force, in packet units; while on is false nothing is cut and rect has no meaning.
struct Clip {
    bool on = false;
    Rect rect;
    Clip With(const Rect& r) const {
        if (!on) return {true, r};
        const float x0 = std::max(rect.xMin(), r.xMin()), y0 = std::max(rect.yMin(), r.yMin());
        const float x1 = std::min(rect.xMax(), r.xMax()), y1 = std::min(rect.yMax(), r.yMax());
        // Rects that do not meet give an empty rect, not a negative one: 0..10 with 20..30 has x0
        // = 20 and x1 = 10, and the outer max makes both 20.
        return {true, Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1))};
    }
};

// Maps points of a rect's local space (and 0..1 coordinates inside it) to packet units.
class RectFrame {
public:
    RectFrame(const RectTransform& rt, Vector2 scale) : rt_(rt), rect_(rt.rect()), scale_(scale) {}
    const Rect& rect() const { return rect_; }
    Vector2 Local(Vector2 p) const {
        const Vector3 w = rt_.TransformPoint({p.x, p.y, 0});
        return {w.x * scale_.x, w.y * scale_.y};
    }
    Vector2 Normalised(Vector2 n) const { return Local({rect_.x + n.x * rect_.width, rect_.y + n.y * rect_.height}); }

private:
    const RectTransform& rt_;
    Rect rect_;
    Vector2 scale_;
};

// Corners come as lower left, upper left, upper right, lower right; the two triangles share the
// diagonal from 0 to 2. Indices are offset by the vertices already present, so several quads can
// go in one mesh.
void AddQuad(UiMesh& mesh, const std::array<Vector2, 4>& at, const std::array<Vector2, 4>& uv, const Color& color) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({at[i], uv[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// A rect inside the frame (local units) with its UV rect.
void AddLocalRect(UiMesh& mesh, const RectFrame& f, const Rect& r, const Rect& uv, const Color& color) {
    if (r.width <= 0 || r.height <= 0) return;
    AddQuad(mesh,
            {f.Local({r.xMin(), r.yMin()}), f.Local({r.xMin(), r.yMax()}), f.Local({r.xMax(), r.yMax()}),
             f.Local({r.xMax(), r.yMin()})},
            {Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()), Vector2(uv.xMax(), uv.yMax()),
             Vector2(uv.xMax(), uv.yMin())},
            color);
}

Rect SpriteUv(const Sprite* s) {
    // Without a live texture the UVs cover the whole 0..1 square, and no size is read from a
    // missing texture.
    if (!s || !IsAlive(s->texture())) return {0, 0, 1, 1};
    const float w = static_cast<float>(s->texture()->width()), h = static_cast<float>(s->texture()->height());
    // A 32-pixel-wide rect at x = 64 of a 256-pixel-wide texture gives u from 0.25 with a width of
    // 0.125.
    return {s->rect().x / w, s->rect().y / h, s->rect().width / w, s->rect().height / h};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Nine slices: corners keep their size, edges stretch one way, the centre both.
void AddSliced(UiMesh& mesh, const RectFrame& f, const Image& img, const Sprite& s, const Color& color) {
    const Rect r = f.rect();
    const Rect uv = SpriteUv(&s);
    const float ppu = img.pixelsPerUnit();
    const Vector4 b = s.border();  // left, bottom, right, top in sprite pixels
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders wider than the rect shrink in proportion, as the slices would overlap.
    if (left + right > r.width && left + right > 0) {
        // With left 30, right 10 and a width of 20, k is 0.5 and the borders become 15 and 5,
        // meeting exactly.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float sw = s.rect().width, sh = s.rect().height;
    // UV cuts use the full border in sprite pixels, not the shrunk one, so a narrowed corner
    // squeezes its picture instead of cropping it; a left border of 16 in a 64-pixel sprite cuts
    // at a quarter of the sprite's width.
    const float us[4] = {uv.xMin(), Lerp(uv.xMin(), uv.xMax(), b.x / sw), Lerp(uv.xMin(), uv.xMax(), 1 - b.z / sw),
                         uv.xMax()};
    const float vs[4] = {uv.yMin(), Lerp(uv.yMin(), uv.yMax(), b.y / sh), Lerp(uv.yMin(), uv.yMax(), 1 - b.w / sh),
                         uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !img.fillCenter) continue;
            // Slices with no width or height, as on a side without a border, are dropped by
            // AddLocalRect.
            AddLocalRect(mesh, f, Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                         Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
}

// The point where a ray from `c` at angle `a` leaves the unit square.
Vector2 SquareEdge(Vector2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    // The threshold keeps a nearly axis-parallel ray from being stopped by a side it runs along:
    // from (0, 0) at kPi / 2 the cosine is a tiny negative number, and -c.x / dx would give t = 0,
    // collapsing the point onto the centre.
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {c.x + dx * t, c.y + dy * t};
}

// A radial fill as a fan around `centre` (0..1 coordinates) from `start` through `sweep`
// radians (negative: clockwise), with the square's corners inserted so no corner is cut.
void AddFan(UiMesh& mesh, const RectFrame& f, const Rect& uv, Vector2 centre, float start, float sweep,
            const Color& color) {
    if (std::fabs(sweep) < 1e-5f) return;
    std::vector<float> angles{start};
    const float corners[4][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (const auto& k : corners) {
        float a = std::atan2(k[1] - centre.y, k[0] - centre.x);
        // Bring the corner's angle into the sweep's range, if it lies in it.
        for (int turn = -2; turn <= 2; ++turn) {
            // atan2 gives angles from -kPi to kPi, while a sweep may run outside that, as from
            // -kPi / 2 clockwise by a full turn to -5 * kPi / 2; whole turns are tried to find the
            // match.
            const float t = a + turn * 2 * kPi;
            // Dividing by the sweep makes 0 its start and 1 its end in either direction; the ends
            // are left out since they are added separately.
            const float along = (t - start) / sweep;
            if (along > 0 && along < 1) angles.push_back(t);
        }
    }
    // At most 5 degrees per step, and at least one step: a 60 degree sweep takes about 12.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 36))));
    for (int i = 1; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    auto vertex = [&](Vector2 n) {
        return UiVertex{f.Normalised(n), {Lerp(uv.xMin(), uv.xMax(), n.x), Lerp(uv.yMin(), uv.yMax(), n.y)}, color};
    };
    const uint32_t c = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(vertex(centre));
    for (float a : angles) mesh.vertices.push_back(vertex(SquareEdge(centre, a)));
    // Each triangle joins the centre to two neighbouring rim points, so n rim points make n - 1
    // triangles.
    for (uint32_t i = 1; i + 1 < mesh.vertices.size() - c; ++i) {
        mesh.indices.push_back(c);
        mesh.indices.push_back(c + i);
        mesh.indices.push_back(c + i + 1);
    }
}

void AddFilled(UiMesh& mesh, const RectFrame& f, const Image& img, const Rect& uv, const Color& color) {
    const float amount = img.fillAmount();
    if (amount <= 0) return;
    const Rect r = f.rect();
    const int origin = img.fillOrigin;
    const float sign = img.fillClockwise ? -1.0f : 1.0f;
    switch (img.fillMethod) {
        case Image::FillMethod::Horizontal: {
            const bool fromRight = origin == static_cast<int>(Image::OriginHorizontal::Right);
            // The UV rect is cut by the same share as the rect, so the picture is uncovered rather
            // than squeezed: 0.25 of a 200-wide rect shows 50 units and a quarter of the sprite.
            const float w = r.width * amount, uw = uv.width * amount;
            AddLocalRect(mesh, f, Rect(fromRight ? r.xMax() - w : r.x, r.y, w, r.height),
                         Rect(fromRight ? uv.xMax() - uw : uv.x, uv.y, uw, uv.height), color);
            return;
        }
        case Image::FillMethod::Vertical: {
            const bool fromTop = origin == static_cast<int>(Image::OriginVertical::Top);
            const float h = r.height * amount, uh = uv.height * amount;
            AddLocalRect(mesh, f, Rect(r.x, fromTop ? r.yMax() - h : r.y, r.width, h),
                         Rect(uv.x, fromTop ? uv.yMax() - uh : uv.y, uv.width, uh), color);
            return;
        }
        case Image::FillMethod::Radial90: {
            // Around the origin corner, starting from the edge the sweep leaves.
            const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float starts[4] = {kPi / 2, 0, -kPi / 2, kPi};
            const int o = std::clamp(origin, 0, 3);
            // Both directions cover the same quarter, beginning at opposite edges: for origin 0
            // clockwise runs from kPi / 2 down to 0, the other way from 0 up to kPi / 2.
            const float start = img.fillClockwise ? starts[o] : starts[o] - kPi / 2;
            AddFan(mesh, f, uv, centres[o], start, sign * amount * kPi / 2, color);
            return;
        }
        case Image::FillMethod::Radial180: {
            const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float starts[4] = {kPi, kPi / 2, 0, -kPi / 2};
            const int o = std::clamp(origin, 0, 3);
            const float start = img.fillClockwise ? starts[o] : starts[o] - kPi;
            AddFan(mesh, f, uv, centres[o], start, sign * amount * kPi, color);
            return;
        }
        case Image::FillMethod::Radial360:
        default: {
            // The four starts point down, right, up and left from the middle; a full turn needs no
            // shift for direction, as it begins at the same ray either way.
            const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
            AddFan(mesh, f, uv, {0.5f, 0.5f}, starts[std::clamp(origin, 0, 3)], sign * amount * 2 * kPi, color);
            return;
        }
    }
}

// The shown part of a simple image: the whole rect, or the sprite's aspect inside it.
Rect SimpleRect(const Image& img, const Sprite* s, const Rect& r) {
    if (!img.preserveAspect || !s || s->rect().height <= 0 || r.height <= 0) return r;
    const float spriteAspect = s->rect().width / s->rect().height;
    if (r.width / r.height > spriteAspect) {
        // A square sprite in a 200 by 100 rect: 2 > 1, so the width becomes 100, centred, and the
        // height stays.
        const float w = r.height * spriteAspect;
        return {r.center().x - w / 2, r.y, w, r.height};
    }
    const float h = r.width / spriteAspect;
    return {r.x, r.center().y - h / 2, r.width, h};
}

class Packer {
public:
    explicit Packer(FramePacket& packet) : packet_(packet) {
        const Vector2 screen = Canvas::ScreenSize();
        // Packet pixels per screen unit on each axis: a 1920-wide packet over a 960-wide screen
        // scales x by 2.
        scale_ = {static_cast<float>(packet.width) / screen.x, static_cast<float>(packet.height) / screen.y};
    }

    void AddCanvas(const Canvas& canvas) { Walk(*canvas.transform(), Clip{}); }

    void Immediate(const GuiDrawList& list) {
        // Lower depths draw on top: deeper calls go first, equal depths in call order.
        std::vector<const GuiDrawCommand*> order;
        for (const GuiDrawCommand& c : list.commands()) order.push_back(&c);
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
        // Needed to turn y over: with h = 1000, a rect at y = 100 and 50 high has its lower edge
        // at 850 before scaling.
        const float h = Canvas::ScreenSize().y;
        for (const GuiDrawCommand* c : order) {
            // Immediate rects run down from the top left corner.
            const Rect r(c->position.x * scale_.x, (h - c->position.y - c->position.height) * scale_.y,
                         c->position.width * scale_.x, c->position.height * scale_.y);
            if (c->kind == GuiDrawCommand::Kind::Texture || c->kind == GuiDrawCommand::Kind::Box) {
                UiMesh mesh;
                Color color = c->color;
                if (c->kind == GuiDrawCommand::Kind::Box) color = Color(0.1f, 0.1f, 0.1f, 0.7f * c->color.a);
                else mesh.texture = c->texture;
                AddQuad(mesh, {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())},
                        {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}, color);
                packet_.ui.push_back({std::move(mesh), false, {}});
            }
            // Text follows its quad as a separate item, so a box's label lies over its background.
            if (c->text.empty()) continue;
            TextRun run;
            run.text = c->text;
            run.rect = r;
            run.fontSize = 14.0f * scale_.y;
            run.color = c->kind == GuiDrawCommand::Kind::Box ? Color::white() : c->color;
            run.alignColumn = c->kind == GuiDrawCommand::Kind::Box ? 1 : 0;
            packet_.ui.push_back({std::move(run), false, {}});
        }
    }

private:
    Rect ToPacket(const Rect& r) const { return {r.x * scale_.x, r.y * scale_.y, r.width * scale_.x, r.height * scale_.y}; }

    void Walk(const Transform& t, Clip clip) {
        const GameObject* go = t.gameObject();
        // An inactive object hides its whole subtree, not only itself.
        if (!go->activeInHierarchy()) return;
        const auto* rt = dynamic_cast<const RectTransform*>(&t);
        bool showOwn = true;
        // Masks narrow only what lies below; the object's own graphics are still cut by clip,
        // which comes from the masks above it.
        Clip below = clip;
        for (const auto& c : go->components()) {
            if (auto* m = dynamic_cast<const Mask*>(c.get()); m && m->isActiveAndEnabled()) {
                // Hides this object's graphics alone; the children are still visited and clipped.
                showOwn = m->showMaskGraphic;
                if (rt) below = clip.With(ToPacket(rt->WorldRect()));
            } else if (auto* m2 = dynamic_cast<const RectMask2D*>(c.get()); m2 && m2->isActiveAndEnabled()) {
                if (rt) below = clip.With(ToPacket(rt->WorldRect()));
            }
        }
        if (rt && showOwn) {
            for (const auto& c : go->components())
                if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) Add(*g, *rt, clip);
        }
        // Children come after the object's own graphics and so are drawn over them.
        for (const Transform* child : t.children()) Walk(*child, below);
    }

    void Push(UiItem::Content content, const Clip& clip) {
        packet_.ui.push_back({std::move(content), clip.on, clip.rect});
    }

    void Add(const Graphic& g, const RectTransform& rt, const Clip& clip) {
        Color color = g.color;
        color.a *= CanvasGroup::EffectiveAlpha(g.gameObject());
        if (color.a <= 0.0f) return;
        const RectFrame frame(rt, scale_);
        if (auto* text = dynamic_cast<const Text*>(&g)) {
            if (text->text.empty()) return;
            TextRun run;
            run.text = text->VisibleText();
            run.rect = ToPacket(rt.WorldRect());
            // Size comes from the vertical scale, made positive so a mirrored transform does not
            // give a negative font size: 20 at lossy scale 1.5 and packet scale 2 gives 60.
            const float unit = std::fabs(rt.lossyScale().y) * scale_.y;
            run.fontSize = static_cast<float>(text->fontSize) * unit;
            run.bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
            run.color = color;
            // TextAnchor is row times 3 plus column: MiddleRight, 5, gives column 2 and row 1.
            run.alignColumn = static_cast<int>(text->alignment) % 3;
            run.alignRow = static_cast<int>(text->alignment) / 3;
            run.lineSpacing = text->lineSpacing;
            run.wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap;
            run.truncate = text->verticalOverflow == VerticalWrapMode::Truncate;
            run.bestFit = text->resizeTextForBestFit;
            run.minSize = static_cast<float>(text->resizeTextMinSize) * unit;
            run.maxSize = static_cast<float>(text->resizeTextMaxSize) * unit;
            run.sourceId = g.GetInstanceID();
            Push(std::move(run), clip);
            return;
        }
        UiMesh mesh;
        mesh.sourceId = g.GetInstanceID();
        if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
            if (IsAlive(raw->texture)) mesh.texture = raw->texture;
            AddLocalRect(mesh, frame, frame.rect(), raw->uvRect, color);
        } else if (auto* img = dynamic_cast<const Image*>(&g)) {
            const std::shared_ptr<Sprite> sprite = img->overrideSprite();
            // A sprite whose texture is gone counts as none, so the image is drawn in its colour
            // with no texture set.
            const Sprite* s = IsAlive(sprite) && IsAlive(sprite->texture()) ? sprite.get() : nullptr;
            if (s) mesh.texture = s->texture();
            const Rect uv = SpriteUv(s);
            // A sliced image without a usable sprite or border falls through to the simple rect,
            // as does any other type.
            if (img->type == Image::Type::Filled) AddFilled(mesh, frame, *img, uv, color);
            else if (img->type == Image::Type::Sliced && s && img->hasBorder()) AddSliced(mesh, frame, *img, *s, color);
            else AddLocalRect(mesh, frame, SimpleRect(*img, s, frame.rect()), uv, color);
        } else {
            AddLocalRect(mesh, frame, frame.rect(), {0, 0, 1, 1}, color);
        }
        // Zero-sized rects and zero fills produce no indices and are not sent.
        if (!mesh.indices.empty()) Push(std::move(mesh), clip);
    }

    FramePacket& packet_;
    Vector2 scale_;
};

}  // namespace

void UiFramePacker::Pack(UiSystem& ui, FramePacket& packet) {
    // Nested canvases are left out because the walk from their root reaches them.
    std::vector<Canvas*> roots;
    for (Canvas* c : ui.canvases())
        if (c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Packer packer(packet);
    for (const Canvas* c : roots) packer.AddCanvas(*c);
    packer.Immediate(ui.guiDrawList());
}

}  // namespace engine
