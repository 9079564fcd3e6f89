/*
 * Describes the prop behaviours to the type registry: each gets a text name, its base, and the
 * fields and methods that can be reached by name. RegisterPropTypes is the one entry point and
 * runs the two helpers in turn. The texts repeat the members' own spelling, odd ones included, so
 * renaming a member means looking at its text here too.
 */
#include "levels/props/PropTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Projector.h"
#include "platform/ui/Image.h"
#include "levels/props/AnimatorIKControl.h"
#include "levels/props/ColorDoor.h"
#include "levels/props/GetColorData.h"
#include "levels/props/LampCull.h"
#include "levels/props/Pai.h"
#include "levels/props/PlayerEnterEvent.h"
#include "levels/props/Replace.h"
#include "levels/props/SetGroundPosition.h"
#include "levels/props/SetIKPosition.h"
#include "levels/props/SetParent.h"
#include "levels/props/SnowCtrl.h"
#include "levels/props/TreeControl.h"
#include "levels/props/moveee.h"

namespace game {
namespace {

void RegisterGroundAndLimbs(engine::TypeRegistry& registry) {
    using G = SetGroundPosition;
    // groundPosiiton is a result: SetToGroundPosiiton overwrites it on every call. Only the call
    // without arguments is registered, not the ground queries.
    registry.Type<G>("SetGroundPosition")
        .Base<engine::Behaviour>()
        .Field("groundLayer", &G::groundLayer)
        .Field("groundDetectOffset", &G::groundDetectOffset)
        .Field("upOffset", &G::upOffset)
        .Field("setTOGroundInAwake", &G::setTOGroundInAwake)
        .Field("setTOGroundStart", &G::setTOGroundStart)
        .Field("groundPosiiton", &G::groundPosiiton)
        .Method("SetTOGround", &G::SetTOGround);
    // OnEnable sets weight back to 0 and each IK pass with a target and animator rewrites pos, so
    // values given to these two beforehand do not last.
    registry.Type<SetIKPosition>("SetIKPosition")
        .Base<engine::Behaviour>()
        .Field("target", &SetIKPosition::target)
        .Field("animator", &SetIKPosition::animator)
        .Field("type", &SetIKPosition::type)
        .Field("offset", &SetIKPosition::offset)
        .Field("weight", &SetIKPosition::weight)
        .Field("pos", &SetIKPosition::pos);
    // The two configure structs are plain data held in vectors, not behaviours, so they are
    // registered as records and have no base.
    registry.Record<IKConfigure>("IKConfigure")
        .Field("ikActive", &IKConfigure::ikActive)
        .Field("targetIk", &IKConfigure::targetIk)
        .Field("targetTransform", &IKConfigure::targetTransform)
        .Field("weight", &IKConfigure::weight);
    registry.Record<IKHintConfigure>("IKHintConfigure")
        .Field("ikActive", &IKHintConfigure::ikActive)
        .Field("targetIkHint", &IKHintConfigure::targetIkHint)
        .Field("targetTransform", &IKHintConfigure::targetTransform)
        .Field("weight", &IKHintConfigure::weight);
    using A = AnimatorIKControl;
    // The setters that pick out a single goal or hint are not registered; the ones that change all
    // entries are.
    registry.Type<A>("AnimatorIKControl")
        .Base<engine::Behaviour>()
        .Field("animator", &A::animator)
        .Field("iKConfigures", &A::iKConfigures)
        .Field("iKHintConfigures", &A::iKHintConfigures)
        .Method("EnableRender", &A::EnableRender)
        .Method("DisableRender", &A::DisableRender)
        .Method("ToggleTargetTransformRender", &A::ToggleTargetTransformRender)
        .Method("SetIkControlWeight", &A::SetIkControlWeight)
        .Method("SetIkHintControlWeight", &A::SetIkHintControlWeight);
}

void RegisterScenery(engine::TypeRegistry& registry) {
    // destroyTree also gives "destroy" as text to Invoke, so that name stands in two places.
    registry.Type<TreeControl>("TreeControl")
        .Base<engine::Behaviour>()
        .Field("istruck", &TreeControl::istruck)
        .Field("material", &TreeControl::material)
        .Method("destroyTree", &TreeControl::destroyTree)
        .Method("destroy", &TreeControl::destroy)
        .Method("addMaterial", &TreeControl::addMaterial);
    // Start replaces mat with the renderer's material, here and in ColorDoor, so a material set
    // beforehand is not the one that is tweened.
    registry.Type<Pai>("Pai").Base<engine::Behaviour>().Field("mat", &Pai::mat);
    registry.Type<ColorDoor>("ColorDoor").Base<engine::Behaviour>().Field("mat", &ColorDoor::mat);
    registry.Type<LampCull>("LampCull").Base<engine::Behaviour>().Field("light", &LampCull::light);
    // offet is the starting point of the scroll, as Update adds to whatever it holds.
    registry.Type<moveee>("moveee")
        .Base<engine::Behaviour>()
        .Field("me", &moveee::me)
        .Field("offet", &moveee::offet)
        .Field("speed", &moveee::speed);
    // dir matters only until the camera first has a flat view direction; Update then overwrites
    // it.
    registry.Type<SnowCtrl>("SnowCtrl")
        .Base<engine::Behaviour>()
        .Field("distanc", &SnowCtrl::distanc)
        .Field("height", &SnowCtrl::height)
        .Field("dir", &SnowCtrl::dir);
    // An object whose entered is already true never runs onEnter.
    registry.Type<PlayerEnterEvent>("PlayerEnterEvent")
        .Base<engine::Behaviour>()
        .Field("onEnter", &PlayerEnterEvent::onEnter)
        .Field("entered", &PlayerEnterEvent::entered);
    registry.Type<Replace>("Replace").Base<engine::Behaviour>().Field("replaceObj", &Replace::replaceObj);
    registry.Type<SetParent>("SetParent").Base<engine::Behaviour>().Method("Init", &SetParent::Init);
    registry.Type<GetColorData>("GetColorData")
        .Base<engine::Behaviour>()
        .Field("nowColor", &GetColorData::nowColor)
        .Field("colordata", &GetColorData::colordata)
        .Method("GetColor", &GetColorData::GetColor);
}

}  // namespace

void RegisterPropTypes(engine::TypeRegistry& registry) {
    RegisterGroundAndLimbs(registry);
    RegisterScenery(registry);
}

}  // namespace game
