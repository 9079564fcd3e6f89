#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// A press found this object as the drag target; it may turn the drag threshold off.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
