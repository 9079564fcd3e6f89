#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// A scroll wheel or two-finger scroll over the object.
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
