/*
 * Filters a selection by one number read from each entry's transform. Each command hands CullBy a
 * small getter, and CullBy keeps the entries for which CompareFloat accepts that number against
 * the shared target value and flag. Commands run one after another narrow the same selection
 * further.
 */
#include "tools/selector/SelectorTransformCondition.h"

#include "tools/selector/RequireAs.h"

namespace game {

// The entry's value is the left operand and the target the right one: with target 0.5 and flag 1,
// 0.75 passes and 0.5 does not.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case 0: return a == b;
        case 1: return a > b;
        case -1: return a < b;
        default: return false;
    }
}

// The getter is a plain function pointer, so the lambdas passed in must capture nothing; the
// target and the flag come from the object instead.
void SelectorTransformCondition::CullBy(float (*read)(const engine::Transform&)) {
    KeepWhere([this, read](Entry e) {
        return CompareFloat(read(*RequireAs<engine::Component>(e).transform()), targetValue, flag);
    });
}

void SelectorTransformCondition::CullTranformLocalPositionX() {
    CullBy([](const engine::Transform& t) { return t.localPosition().x; });
}
void SelectorTransformCondition::CullTranformLocalPositionY() {
    CullBy([](const engine::Transform& t) { return t.localPosition().y; });
}
void SelectorTransformCondition::CullTranformLocalPositionZ() {
    CullBy([](const engine::Transform& t) { return t.localPosition().z; });
}
// The three rotation commands read eulerAngles, whereas position and scale use local values, so a
// parent's rotation affects which entries stay.
void SelectorTransformCondition::CullTranformLocalRotationX() {
    CullBy([](const engine::Transform& t) { return t.eulerAngles().x; });
}
void SelectorTransformCondition::CullTranformLocalRotationY() {
    CullBy([](const engine::Transform& t) { return t.eulerAngles().y; });
}
void SelectorTransformCondition::CullTranformLocalRotationZ() {
    CullBy([](const engine::Transform& t) { return t.eulerAngles().z; });
}
void SelectorTransformCondition::CullTranformLocalScaleX() {
    CullBy([](const engine::Transform& t) { return t.localScale().x; });
}
void SelectorTransformCondition::CullTranformLocalScaleY() {
    CullBy([](const engine::Transform& t) { return t.localScale().y; });
}
void SelectorTransformCondition::CullTranformLocalScaleZ() {
    CullBy([](const engine::Transform& t) { return t.localScale().z; });
}

}  // namespace game
