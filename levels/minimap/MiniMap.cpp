/*
 * Places one icon per registered point each frame. Points reach the map through the static single
 * and are added or removed as they are enabled or disabled; Update drops dead ones, and PlaceIcon
 * converts world position and heading to map position and turn, then clamps icons marked
 * alwaysShow. The player's icon then drives the map picture itself when following is on.
 */
#include "levels/minimap/MiniMap.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

engine::Ref<MiniMap> MiniMap::single;

void MiniMap::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    single = this;
}

// Radius for the round clamp, half the height between the edges: top at 300 and bottom at 100 give
// 100, replacing the preset range.
void MiniMap::Start() {
    if (Limit(0) && Limit(1)) range = (Limit(0)->position().y - Limit(1)->position().y) * 0.5f;
}

void MiniMap::OnDestroy() {
    // Another minimap may have taken single since, and the old one must not clear it.
    if (single.get() == this) single = nullptr;
}

void MiniMap::AddPoint(MiniMapPoint* point) {
    if (!point) return;
    if (std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.get() == point; })) return;
    if (!map) {
        engine::Debug::LogError("MiniMap: no map picture to put icons on", gameObject());
        return;
    }
    engine::GameObject* go = engine::GameObject::Create(point->gameObject()->name());
    engine::RectTransform* rect = engine::RectTransform::Ensure(go);
    rect->SetParent(map.get(), false);
    auto* icon = go->AddComponent<engine::Image>();
    icon->sprite = point->pointSptite;
    rect->set_sizeDelta({point->width, point->height});
    rect->set_localScale(engine::Vector3::one());
    icon->color = point->uiColor;
    icon->raycastTarget = false;
    point->inMiniMapUI = icon;
    points.emplace_back(point);
}

void MiniMap::RemovePoint(MiniMapPoint* point) {
    if (!point) return;
    if (point->inMiniMapUI) engine::Object::Destroy(point->inMiniMapUI->gameObject());
    point->inMiniMapUI = nullptr;
    // Unlisted too, or AddPoint would take the point for a duplicate when it is enabled again.
    std::erase_if(points, [&](const auto& p) { return p.get() == point; });
}

void MiniMap::Update() {
    std::erase_if(points, [](const auto& p) { return !p; });
    for (const auto& point : points)
        if (point && point->inMiniMapUI) PlaceIcon(*point);
}

void MiniMap::PlaceIcon(MiniMapPoint& point) {
    auto* icon = engine::RectTransform::Of(point.inMiniMapUI->transform());
    if (!icon) return;
    engine::Vector3 world = point.transform()->position();
    // World x and z become map x and y: with a scale of 2 and no offset, (10, 5, 20) lands at (20,
    // 40).
    icon->set_anchoredPosition(centeroffset + engine::Vector2(world.x, world.z) * scale);
    icon->set_localEulerAngles(engine::Vector3(0, 0, -point.transform()->eulerAngles().y));
    if (point.alwaysShow) icon->set_position(Clamped(icon->position()));
    if (point.type != MiniMapPoint::MiniPointType::Player) return;
    if (followPlayer && map) map->set_anchoredPosition(-icon->anchoredPosition());
    if (isAngleFollowPlayer && center) center->set_localEulerAngles(-icon->localEulerAngles());
}

engine::Transform* MiniMap::Limit(size_t index) const {
    return index < limits.size() ? limits[index].get() : nullptr;
}

engine::Vector3 MiniMap::Clamped(engine::Vector3 v) const {
    if (useRange) {
        if (!center) return v;
        engine::Vector3 middle = center->position();
        // Outside the circle only the distance changes, not the direction: 250 from the middle
        // with a range of 100 becomes 100.
        if (engine::Vector3::Distance(v, middle) > range) v = middle + (v - middle).normalized() * range;
        return v;
    }
    // A missing edge leaves its side unbounded.
    if (Limit(0)) v.y = std::min(v.y, Limit(0)->position().y);
    if (Limit(1)) v.y = std::max(v.y, Limit(1)->position().y);
    if (Limit(2)) v.x = std::max(v.x, Limit(2)->position().x);
    if (Limit(3)) v.x = std::min(v.x, Limit(3)->position().x);
    return v;
}

}  // namespace game
