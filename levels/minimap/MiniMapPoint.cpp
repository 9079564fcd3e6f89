#include "levels/minimap/MiniMapPoint.h"

#include "levels/minimap/MiniMap.h"

namespace game {

void MiniMapPoint::Start() {
    started_ = true;
    if (MiniMap::single) MiniMap::single->AddPoint(this);
}

void MiniMapPoint::OnEnable() {
    // The first enable comes before the minimap may exist; the first frame registers then.
    if (started_ && MiniMap::single) MiniMap::single->AddPoint(this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap::single) MiniMap::single->RemovePoint(this);
}

}  // namespace game
