#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/ui/ScrollRect.h"

namespace game::MobileScreenshot {

// The gallery strip's scroll view: it moves the strip while dragged, as any scroll view, and
// tells the gallery when a drag begins, moves and ends.
class MobileScreenshotScrollRect : public engine::ScrollRect {
public:
    engine::SceneEvent onBeginDragEvent;
    engine::SceneEvent onDragEvent;
    engine::SceneEvent onEndDragEvent;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game::MobileScreenshot
