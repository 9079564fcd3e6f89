#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "promotion/lists/ViewPool.h"

namespace game::PromotSystem {

class PromotScrollListPageSelect;

// One dot per page of a pager, the current page's dot highlighted by sprite, by colour or both.
class PromotScrollListPagePoint : public engine::Behaviour {
public:
    engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn = engine::Color::white();
    engine::Color colorOff = engine::Color::white();
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    // Recomputed from the alignment whenever the dots are placed.
    engine::Vector2 pointInitPosition;
    engine::Vector2 pointOffset{50.0f, 0.0f};
    // Which point of the row of dots sits at the parent's anchor.
    engine::TextAnchor positionAlignment = engine::TextAnchor::MiddleCenter;
    engine::Ref<engine::Image> pointPrefab;
    engine::Ref<engine::RectTransform> pointParent;
    std::vector<engine::Ref<engine::Image>> pointList;

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void CheckPointCount(bool ignorePreState);
    void FreshPositions();
    void SetPointState(engine::Image* point, bool flag, bool ignorePreState);

    static std::vector<engine::Ref<engine::Image>>& MakePoints(std::vector<engine::Ref<engine::Image>>& list,
                                                               engine::Image* prefab, engine::Transform* parent,
                                                               int count) {
        return MakePooledViews(list, prefab, parent, count);
    }

    void Start() override;
    void Update() override;
};

}  // namespace game::PromotSystem
