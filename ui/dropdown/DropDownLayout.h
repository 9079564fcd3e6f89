#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace game {

// The side to which a dropdown's menu opens (DropDownItem::DropDownDirction).
enum class DropDownDirction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

// Where a dropdown's items go: the first item just past the select box, each next one a
// template's length further, and a container that spans the select box plus every item, all
// anchored on the select box's edge facing the open side. Kept apart from the component so
// the arithmetic reads (and is checked) on its own.
struct DropDownLayout {
    engine::Vector3 offset;      // anchored position of the first item
    engine::Vector3 interval;    // step from one item to the next
    engine::Vector3 foldScale;   // container scale when folded: flat along the open axis
    bool vertical = true;        // the container grows in height (Up, Down) or width
    float containerLength = 0;   // the container's height or width
    engine::Vector2 anchor;      // anchors and pivot of the container and of every item

    static DropDownLayout For(DropDownDirction direction, engine::Vector2 selectSize, engine::Vector2 templateSize,
                              int count);

    engine::Vector3 ItemPosition(int index) const { return offset + interval * static_cast<float>(index); }
};

}  // namespace game
