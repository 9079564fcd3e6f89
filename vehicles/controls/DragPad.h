#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/input/TouchKitAxis.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace game {

// A touch pad on the screen that turns a finger's drag into two touch-kit axes (the garage
// camera's "TX" and "TY"): each axis reads the drag speed in pixels per second times
// `sensitivity`, and 0 in a frame the finger did not move. The axes are registered while the
// pad is enabled. Its object needs a raycast target (an image, transparent is fine).
class DragPad : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    std::string xAxisName = "TX";
    std::string yAxisName = "TY";
    float sensitivity = 0.25f;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<engine::TouchKitAxis> xAxis_;
    std::shared_ptr<engine::TouchKitAxis> yAxis_;
    engine::Vector2 moved_;  // pixels dragged since the last frame
};

}  // namespace game
