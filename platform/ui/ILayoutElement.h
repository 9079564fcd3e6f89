#pragma once

#include <cstddef>

namespace engine {

// A component that reports how large its rect wants to be. A negative value means "no
// opinion" and leaves the value to lower-priority elements of the same object (0 when none
// has one). Inputs are computed on demand and may be cached for the duration of one pass.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
    // True takes the object out of its parent's layout altogether.
    virtual bool ignoreLayout() const { return false; }
    // A digest of the settings the sizes above come from (public fields included), compared
    // each frame so a change lays the screen out again; setters need not report changes.
    virtual size_t layoutSignature() const { return 0; }
    size_t seenLayoutSignature = 0;  // as of the last layout pass
    int layoutSlot = -1;             // its place in the UI system's list while enabled
};

}  // namespace engine
