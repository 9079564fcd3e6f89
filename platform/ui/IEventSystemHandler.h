#pragma once

namespace engine {

// Base of the interfaces through which the event system finds the components that take an
// event. Components implement one interface per event they handle.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
