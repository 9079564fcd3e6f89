#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// The pointer moved past the drag threshold while pressed.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
