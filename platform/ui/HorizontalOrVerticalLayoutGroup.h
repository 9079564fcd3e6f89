#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

class RectTransform;

// Children in a row or a column, `spacing` apart. Along the layout axis each child gets a size
// between its min and preferred size (by how much room there is), plus a share of any room
// left by its flexible size; across it each child fills the padded area up to its preferred
// size (or all of it when flexible). Sizes are only set on axes the group controls; otherwise
// a child keeps its own size and is only placed. Force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    size_t layoutSettings() const override;

private:
    void GetChildSizes(size_t index, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

}  // namespace engine
