#pragma once

namespace game {

class VexCarData;

// What the garage asks of the goods bar, which lives with the goods missions in the levels
// library: show how many goods of each kind the shown car carries.
class IFruitsBar {
public:
    virtual ~IFruitsBar() = default;
    virtual void FreashIcon(const VexCarData& car) = 0;
};

}  // namespace game
