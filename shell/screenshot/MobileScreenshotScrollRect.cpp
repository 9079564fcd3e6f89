/*
 * Passes each drag callback to the base scroll view first and raises the matching scene event
 * afterwards, so listeners run once the base class has handled the event data.
 */
#include "shell/screenshot/MobileScreenshotScrollRect.h"

namespace game::MobileScreenshot {

void MobileScreenshotScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnBeginDrag(eventData);
    onBeginDragEvent.Invoke();
}

void MobileScreenshotScrollRect::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnDrag(eventData);
    onDragEvent.Invoke();
}

void MobileScreenshotScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    onEndDragEvent.Invoke();
}

}  // namespace game::MobileScreenshot
