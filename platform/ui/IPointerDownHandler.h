#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// A press over the object (or a child that does not take it).
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
