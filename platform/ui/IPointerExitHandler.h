#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// The pointer left the object and all its children.
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
