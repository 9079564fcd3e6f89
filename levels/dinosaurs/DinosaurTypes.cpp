/*
 * Describes the dinosaur level classes to the type registry: each entry gives a type's name, its
 * base, and the fields and methods reachable by name. The entries fall into two groups, the
 * transport chain from spawn to loaded cage and the scenery animals, and RegisterDinosaurTypes
 * runs both. The strings repeat the C++ member names, odd spellings included, so a renamed member
 * needs its string looked at too.
 */
#include "levels/dinosaurs/DinosaurTypes.h"

#include "levels/dinosaurs/AnimalAiIdle.h"
#include "levels/dinosaurs/AnimalTrigger.h"
#include "levels/dinosaurs/DinosaurAI.h"
#include "levels/dinosaurs/DinosaurAnimation.h"
#include "levels/dinosaurs/DinosaurFootSound.h"
#include "levels/dinosaurs/DinosaurLoader.h"
#include "levels/dinosaurs/DinosaurMeatTrigger.h"
#include "levels/dinosaurs/DinosaurTrigger.h"
#include "levels/dinosaurs/DinosaursContral.h"
#include "levels/dinosaurs/EatEventComplete.h"
#include "levels/dinosaurs/LightTrigger.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/dinosaurs/QuetzalcoatlusBehavior.h"
#include "levels/dinosaurs/RandomFlyPos.h"
#include "levels/dinosaurs/RotateMeat.h"
#include "platform/core/TypeRegistry.h"

namespace game {
namespace {

void RegisterTransport(engine::TypeRegistry& registry) {
    // The order of the dinosaurs list matters, because the drawn dinoNum is used as an index into
    // it, wrapped by PickIndex when the list is short.
    registry.Type<DinosaurLoader>("DinosaurLoader")
        .Base<MissionNode>()
        .Field("dinosaurs", &DinosaurLoader::dinosaurs)
        .Field("dinoNum", &DinosaurLoader::dinoNum)
        .Field("position", &DinosaurLoader::position)
        .Field("dinosaur", &DinosaurLoader::dinosaur)
        .Method("openDinosaurContral", &DinosaurLoader::openDinosaurContral)
        .Method("closeDinosaurContral", &DinosaurLoader::closeDinosaurContral)
        .Method("initCamera", &DinosaurLoader::initCamera);
    using C = DinosaursContral;
    // Steer and BandSpeed are left out of the entry; within the class they are reached by plain
    // C++ calls from Update.
    registry.Type<C>("DinosaursContral")
        .Base<engine::Behaviour>()
        .Field("animator", &C::animator)
        .Field("cc", &C::cc)
        .Field("VerticalValue", &C::VerticalValue)
        .Field("HorizontalValue", &C::HorizontalValue)
        .Field("rotSpeed", &C::rotSpeed)
        .Field("speed", &C::speed)
        .Field("speedScale", &C::speedScale)
        .Field("eatFoodState", &C::eatFoodState)
        .Field("dire", &C::dire)
        .Field("time", &C::time)
        .Method("setZero", &C::setZero)
        .Method("timeBox", &C::timeBox);
    // "StartWalk" is the same string that DinosaurAI passes to Invoke and CancelInvoke, so the two
    // must stay spelled alike.
    registry.Type<DinosaurAI>("DinosaurAI")
        .Base<engine::Behaviour>()
        .Field("speed", &DinosaurAI::speed)
        .Field("cc", &DinosaurAI::cc)
        .Field("animator", &DinosaurAI::animator)
        .Field("dinosaurPos", &DinosaurAI::dinosaurPos)
        .Field("isStart", &DinosaurAI::isStart)
        .Method("StartWalk", &DinosaurAI::StartWalk);
    // A value for triggerLayer is a single layer's bit, such as 512 for layer 9.
    registry.Type<DinosaurTrigger>("DinosaurTrigger")
        .Base<engine::Behaviour>()
        .Field("triggerLayer", &DinosaurTrigger::triggerLayer)
        .Field("clip", &DinosaurTrigger::clip);
    // There are no fields to list: the bait's layer is a compile-time constant, and everything
    // else is looked up on contact.
    registry.Type<DinosaurMeatTrigger>("DinosaurMeatTrigger").Base<engine::Behaviour>();
    registry.Type<LightTrigger>("LightTrigger").Base<engine::Behaviour>().Field("dcc", &LightTrigger::dcc);
    // "eatFoodComplete" is both the method's name and the notification the node observes. The
    // private loaded_ latch is not registered, so it is not reachable by name here.
    registry.Type<EatEventComplete>("EatEventComplete")
        .Base<MissionNode>()
        .Field("usercar", &EatEventComplete::usercar)
        .Field("dinosaur", &EatEventComplete::dinosaur)
        .Method("eatFoodComplete", &EatEventComplete::eatFoodComplete);
}

void RegisterScenery(engine::TypeRegistry& registry) {
    // "ChangeIdle" is the string DinosaurAnimation hands to InvokeRepeating; change both together.
    registry.Type<DinosaurAnimation>("DinosaurAnimation")
        .Base<engine::Behaviour>()
        .Field("animator", &DinosaurAnimation::animator)
        .Method("ChangeIdle", &DinosaurAnimation::ChangeIdle);
    registry.Type<DinosaurFootSound>("DinosaurFootSound")
        .Base<engine::Behaviour>()
        .Method("playFootSound", &DinosaurFootSound::playFootSound);
    registry.Type<RandomFlyPos>("RandomFlyPos").Base<engine::Behaviour>().Field("pos", &RandomFlyPos::pos);
    using Q = QuetzalcoatlusBehavior;
    // The running tween and its goal are left out, since Update rebuilds them from pos whenever no
    // glide is active.
    registry.Type<Q>("QuetzalcoatlusBehavior")
        .Base<engine::Behaviour>()
        .Field("rdPos", &Q::rdPos)
        .Field("pos", &Q::pos)
        .Field("speed", &Q::speed)
        .Field("distance", &Q::distance);
    registry.Type<RotateMeat>("RotateMeat")
        .Base<engine::Behaviour>()
        .Field("degreesPerSecond", &RotateMeat::degreesPerSecond)
        .Field("totalRotation", &RotateMeat::totalRotation);
    // Empty entries in clips are tolerated: both Start and Update test a clip before using it.
    registry.Type<AnimalAiIdle>("AnimalAiIdle")
        .Base<engine::Behaviour>()
        .Field("clips", &AnimalAiIdle::clips)
        .Field("aniObj", &AnimalAiIdle::aniObj)
        .Field("audio", &AnimalAiIdle::audio);
    registry.Type<AnimalTrigger>("AnimalTrigger").Base<engine::Behaviour>().Field("isTrigger", &AnimalTrigger::isTrigger);
}

}  // namespace

// The two groups can run in either order, because no type in one names a type of the other as its
// base.
void RegisterDinosaurTypes(engine::TypeRegistry& registry) {
    RegisterTransport(registry);
    RegisterScenery(registry);
}

}  // namespace game
