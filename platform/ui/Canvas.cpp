#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {
std::function<Vector2()>& ScreenSource() {
    static std::function<Vector2()> source;
    return source;
}
}  // namespace

Vector2 Canvas::ScreenSize() {
    if (auto& s = ScreenSource()) {
        Vector2 size = s();
        if (size.x >= 1.0f && size.y >= 1.0f) return size;
    }
    return {1280.0f, 720.0f};
}

void Canvas::SetScreenSizeSource(std::function<Vector2()> source) { ScreenSource() = std::move(source); }

void Canvas::set_scaleFactor(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Canvas scale factor must be a positive number", this);
        return;
    }
    scaleFactor_ = value;
    UpdateRootRect();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    UpdateRootRect();
}

void Canvas::OnEnable() {
    UpdateRootRect();
    UiSystem::Current().AddCanvas(this);
}

void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(this); }

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    PlaceOnScreen();
}

void Canvas::PlaceOnScreen() {
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    Vector2 screen = ScreenSize();
    const float s = scaleFactor_;
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({screen.x / s, screen.y / s});
    // A screen canvas may ride on a 3D object (the buttons of a truck's load): the screen
    // places it, so its carrier's turn and scale are taken back out.
    const Vector3 carrier = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    rt->set_localScale({s / carrier.x, s / carrier.y, s / carrier.z});
    rt->set_rotation(Quaternion::identity());
    rt->set_position({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::FollowScreen() {
    // Asked of every canvas twice a frame: the cheap tests first, the walk up the parents once.
    if (renderMode == RenderMode::WorldSpace || !transform()->parent() || !isRootCanvas()) return;
    PlaceOnScreen();
}

}  // namespace engine
