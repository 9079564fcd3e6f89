/*
 * Turns an opening direction and two sizes into the numbers that place a dropdown's items and size
 * its container. The direction picks the axis and sign of offset and interval, so the switch has
 * to run before the container length is worked out from them.
 */
#include "ui/dropdown/DropDownLayout.h"

#include <cmath>

namespace game {

DropDownLayout DropDownLayout::For(DropDownDirction direction, engine::Vector2 selectSize,
                                   engine::Vector2 templateSize, int count) {
    DropDownLayout l;
    const float n = static_cast<float>(count);
    switch (direction) {
        case DropDownDirction::Up:
            l.offset = {0, selectSize.y, 0};
            l.interval = {0, templateSize.y, 0};
            l.anchor = {0.5f, 0.0f};
            break;
        case DropDownDirction::Down:
            l.offset = {0, -selectSize.y, 0};
            l.interval = {0, -templateSize.y, 0};
            l.anchor = {0.5f, 1.0f};
            break;
        case DropDownDirction::Left:
            l.offset = {-selectSize.x, 0, 0};
            l.interval = {-templateSize.x, 0, 0};
            l.anchor = {1.0f, 0.5f};
            break;
        // A value outside the enum is laid out as Right, and vertical is false for it as well.
        case DropDownDirction::Right:
        default:
            l.offset = {selectSize.x, 0, 0};
            l.interval = {templateSize.x, 0, 0};
            l.anchor = {0.0f, 0.5f};
            break;
    }
    l.vertical = direction == DropDownDirction::Up || direction == DropDownDirction::Down;
    l.foldScale = l.vertical ? engine::Vector3{1, 0, 1} : engine::Vector3{0, 1, 1};
    // Opening Down with heights 40 and 30 and 3 items gives |-40 - 30 * 3| = 130.
    l.containerLength = l.vertical ? std::fabs(l.offset.y + l.interval.y * n) : std::fabs(l.offset.x + l.interval.x * n);
    return l;
}

}  // namespace game
