/*
 * Registers the joint classes, their enum and their plain records with the type registry under
 * string names. Fields and methods are bound by member pointer, so renaming a C++ member leaves
 * its registered string unchanged unless that is edited too. The joint kinds name JointItem as
 * their base and add their own members, while the records have no base. The callbacks held in
 * std::function members are not registered.
 */
#include "levels/joints/JointTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Slider.h"
#include "levels/joints/JointItem.h"
#include "levels/joints/JointItemConfigure.h"
#include "levels/joints/JointItemParallelAction.h"
#include "levels/joints/JointItemSequenceAction.h"
#include "levels/joints/JointItemTargetPercentControl.h"
#include "levels/joints/LineItem.h"
#include "levels/joints/MoveLocalItem.h"
#include "levels/joints/RotateLocalItem.h"
#include "levels/joints/ScaleLocalItem.h"
#include "levels/joints/TowardSupportItem.h"

namespace game {

using namespace JointItems;

void RegisterJointTypes(engine::TypeRegistry& registry) {
    // The numbers are written out here apart from the enum itself, so a change to the values of
    // UpdateType has to be made in both places.
    registry.Enum<UpdateType>("JointItems.UpdateType", {{"Normal", 0}, {"IgnoreTimeScale", 1}, {"Fixed", 2}});
    registry.Record<JointItemConfigure>("JointItems.JointItemConfigure")
        .Field("item", &JointItemConfigure::item)
        .Field("targetPercent", &JointItemConfigure::targetPercent)
        .Field("targetTime", &JointItemConfigure::targetTime);
    using J = JointItem;
    // &J::Reset points to a virtual method, so a call through it runs the override of the actual
    // joint kind. The casts pick the overloads with one argument: SetPercentValue and
    // SetTargetValue then pass true for immediately, and SetActionDirection keeps the current
    // targetValue.
    registry.Type<J>("JointItems.JointItem")
        .Base<engine::Behaviour>()
        .Field("itemRoot", &J::itemRoot)
        .Field("actionDirection", &J::actionDirection)
        .Field("actionCurrentValue", &J::actionCurrentValue)
        .Field("actionLimit", &J::actionLimit)
        .Field("actionSpeed", &J::actionSpeed)
        .Field("targetValue", &J::targetValue)
        .Field("xAxis", &J::xAxis)
        .Field("yAxis", &J::yAxis)
        .Field("zAxis", &J::zAxis)
        .Field("updateType", &J::updateType)
        .Field("autoFreshItem", &J::autoFreshItem)
        .Field("connectedItems", &J::connectedItems)
        .Field("subJointItem", &J::subJointItem)
        .Field("subJointItemFinishGameObject", &J::subJointItemFinishGameObject)
        .Field("checkFreshRelativeList", &J::checkFreshRelativeList)
        .Field("checkFreshRelativeValueList", &J::checkFreshRelativeValueList)
        .Method("Reset", &J::Reset)
        .Method("SetPercentValue", static_cast<void (J::*)(float)>(&J::SetPercentValue))
        .Method("SetTargetValue", static_cast<void (J::*)(float)>(&J::SetTargetValue))
        .Method("SetActionDirection", static_cast<void (J::*)(int)>(&J::SetActionDirection))
        .Method("RecaculateActionSpeed", &J::RecaculateActionSpeed);
    // It adds no fields: the value, limits and root it works with are JointItem members. This name
    // and the next have no JointItems prefix, unlike the others registered here.
    registry.Type<MoveLocalItem>("MoveLocalItem").Base<J>();
    registry.Type<ScaleLocalItem>("ScaleLocalItem")
        .Base<J>()
        .Field("targetConnect", &ScaleLocalItem::targetConnect)
        .Field("targetPointLocalPosition", &ScaleLocalItem::targetPointLocalPosition)
        .Field("unitLength", &ScaleLocalItem::unitLength);
    registry.Type<RotateLocalItem>("JointItems.RotateLocalItem")
        .Base<J>()
        .Field("unlimit", &RotateLocalItem::unlimit)
        .Method("ToggleUnlimit", &RotateLocalItem::ToggleUnlimit);
    // initLength is the low limit of the line, and its segments come from connectedItems,
    // registered with the base. targetPointLocalPosition is a result, overwritten by each refresh
    // that has a targetConnect.
    registry.Type<LineItem>("JointItems.LineItem")
        .Base<J>()
        .Field("targetConnect", &LineItem::targetConnect)
        .Field("targetPointLocalPosition", &LineItem::targetPointLocalPosition)
        .Field("initLength", &LineItem::initLength);
    registry.Type<TowardSupportItem>("JointItems.TowardSupportItem")
        .Base<J>()
        .Field("targetConnect", &TowardSupportItem::targetConnect)
        .Field("rotationAdjust", &TowardSupportItem::rotationAdjust)
        .Field("rotationAdjustValue", &TowardSupportItem::rotationAdjustValue)
        .Method("Reset", &TowardSupportItem::Reset);
    // Here sequenceAction refers to a single other sequence; in the type registered next, the same
    // name holds the list of steps.
    registry.Record<JointItemParallelAction>("JointItems.JointItemParallelAction")
        .Field("sequenceAction", &JointItemParallelAction::sequenceAction)
        .Field("parallelAction", &JointItemParallelAction::parallelAction);
    using S = JointItemSequenceAction;
    // The cast picks the overload without arguments, which passes a null callback, so finishEvent
    // is what announces the end of a sequence started by this name.
    registry.Type<S>("JointItems.JointItemSequenceAction")
        .Base<engine::Behaviour>()
        .Field("inSequenceActionState", &S::inSequenceActionState)
        .Field("begineEvent", &S::begineEvent)
        .Field("finishEvent", &S::finishEvent)
        .Field("sequenceAction", &S::sequenceAction)
        .Field("sequenceActionSynchronization", &S::sequenceActionSynchronization)
        .Field("currentActionList", &S::currentActionList)
        .Method("Init", &S::Init)
        .Method("BeginSequenceAction", static_cast<void (S::*)()>(&S::BeginSequenceAction))
        .Method("ExecuteIndexAction", &S::ExecuteIndexAction)
        .Method("ReverseSequence", &S::ReverseSequence);
    using P = JointItemTargetPercentControl;
    // The registered SetTargetPercentValue takes no percent: it sends currentPercentValue again. A
    // new percent goes in through targetPercentValue, which Update picks up.
    registry.Type<P>("JointItems.JointItemTargetPercentControl")
        .Base<engine::Behaviour>()
        .Field("targetPercentValue", &P::targetPercentValue)
        .Field("currentPercentValue", &P::currentPercentValue)
        .Field("itemList", &P::itemList)
        .Field("immediatelyFlag", &P::immediatelyFlag)
        .Field("reverseSliderValue", &P::reverseSliderValue)
        .Field("ignoreTargetValue", &P::ignoreTargetValue)
        .Method("GetJointItems", &P::GetJointItems)
        .Method("SetTargetPercentValue", static_cast<void (P::*)()>(&P::SetTargetPercentValue))
        .Method("SetSpeedByTime", &P::SetSpeedByTime)
        .Method("OnSliderValueControl", &P::OnSliderValueControl)
        .Method("SetActionDirection", &P::SetActionDirection);
}

}  // namespace game
