/*
 * Enters the trial components in the type registry, tying each name to its class and to pointers
 * to the members listed with it. RegisterDevLevelsTypes does this in one run of chained calls and
 * keeps nothing itself; the result goes into the registry passed in.
 */
#include "dev/levels/DevLevelsTypes.h"

#include "dev/levels/BendTreeTest.h"
#include "dev/levels/FireTrigger.h"
#include "dev/levels/SetTerrain.h"
#include "dev/levels/SlerpTest.h"
#include "dev/levels/TestButton.h"
#include "dev/levels/boxTrigger.h"
#include "dev/levels/triggrttrrtrt.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The names are plain strings that the compiler does not check against the members, so renaming a
// member leaves its registered name as it was.
void RegisterDevLevelsTypes(engine::TypeRegistry& registry) {
    registry.Type<SlerpTest>("SlerpTest")
        .Base<engine::Behaviour>()
        .Field("rise", &SlerpTest::rise)
        .Field("set", &SlerpTest::set)
        .Field("mid", &SlerpTest::mid)
        .Field("times", &SlerpTest::times)
        .Field("startime", &SlerpTest::startime);
    using B = BendTreeTest;
    registry.Type<B>("BendTreeTest")
        .Base<engine::Behaviour>()
        .Field("animator", &B::animator)
        .Field("cc", &B::cc)
        .Field("VerticalValue", &B::VerticalValue)
        .Field("HorizontalValue", &B::HorizontalValue)
        .Field("rotSpeed", &B::rotSpeed)
        .Field("speed", &B::speed)
        .Field("speedScale", &B::speedScale)
        .Field("time", &B::time)
        .Method("animatorTest", &B::animatorTest)
        .Method("timeBox", &B::timeBox);
    registry.Type<boxTrigger>("boxTrigger")
        .Base<engine::Behaviour>()
        .Field("sp", &boxTrigger::sp)
        .Field("endsp", &boxTrigger::endsp)
        .Field("time", &boxTrigger::time)
        .Method("hideimage", &boxTrigger::hideimage)
        .Method("showimage", &boxTrigger::showimage)
        .Method("moveImage", &boxTrigger::moveImage);
    registry.Type<triggrttrrtrt>("triggrttrrtrt").Base<engine::Behaviour>();
    registry.Type<SetTerrain>("SetTerrain").Base<engine::Behaviour>();
    registry.Type<TestButton>("TestButton").Base<engine::Behaviour>();
    // No Base here: FireTrigger derives from StateMachineBehaviour, not directly from
    // engine::Behaviour as the others do.
    registry.Type<FireTrigger>("FireTrigger");
}

}  // namespace game
