#pragma once


#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "levels/minimap/MiniMapPoint.h"

namespace game {

// The HUD minimap: one icon per registered point, placed by the point's ground position and
// turned by its heading; icons that must stay visible are pulled back to the map's edge.
class MiniMap : public engine::Behaviour {
public:
    // The scene's minimap; empty once it is gone, so late unregistering does nothing.
    static engine::Ref<MiniMap> single;

    std::vector<engine::Ref<MiniMapPoint>> points;
    // The map's edges: top, bottom, left, right.
    std::vector<engine::Ref<engine::Transform>> limits;
    engine::Ref<engine::RectTransform> map;
    engine::Ref<engine::RectTransform> center;
    float scale = 1.0f;
    engine::Vector2 centeroffset;
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    bool useRange = false;
    float range = 1.0f;
    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddPoint(MiniMapPoint* point);
    void RemovePoint(MiniMapPoint* point);

private:
    void PlaceIcon(MiniMapPoint& point);
    engine::Vector3 Clamped(engine::Vector3 v) const;
    engine::Transform* Limit(size_t index) const;
};

}  // namespace game
