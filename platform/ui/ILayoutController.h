#pragma once

#include <cstddef>

namespace engine {

// A component that sizes or places rect transforms during the layout pass: layout groups
// place their children, self controllers (a content size fitter) size their own rect. The
// pass runs every horizontal step before any vertical one, since heights such as wrapped
// text depend on widths.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Self controllers run before the layout groups of the same object, so a group places its
    // children inside the rect its fitter has just sized.
    virtual bool isSelfController() const { return false; }
    // A digest of the controller's own settings (as ILayoutElement::layoutSignature).
    virtual size_t layoutSettings() const { return 0; }
    size_t seenLayoutSettings = 0;  // as of the last layout pass
};

}  // namespace engine
