#pragma once

#include "tools/selector/SelectorCondition.h"

namespace game {

// Keeps the entries whose transform value compares to `targetValue` as `flag` says: -1 keeps
// smaller, 0 equal (exactly), 1 greater; any other flag keeps nothing. One command per value.
class SelectorTransformCondition : public SelectorCondition {
public:
    float targetValue = 0.0f;
    int flag = 0;

    static bool CompareFloat(float a, float b, int flag);

    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    // Of the world rotation's Euler angles, 0 to 360 as the engine reports them.
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();

private:
    // No selector check and no cleaning first: a missing selector or a destroyed entry stops
    // the command with the null-reference error.
    void CullBy(float (*read)(const engine::Transform&));
};

}  // namespace game
