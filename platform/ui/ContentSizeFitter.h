#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/ILayoutController.h"

namespace engine {

// Sizes its own rect to the min or preferred size of its content (the layout group or text on
// the same object) on the axes it fits; it keeps the anchors, so the pivot stays in place.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool isSelfController() const override { return true; }
    size_t layoutSettings() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace engine
