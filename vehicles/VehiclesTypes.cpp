/*
 * Hands the vehicle components, their data records and their enums to the type registry, under
 * string names paired with C++ member pointers. One public function runs a setup step and then
 * calls a file-local helper per area, passing the same registry to each; a helper builds one chain
 * of calls per type. The compiler checks the member pointers but not the strings, so a renamed
 * member breaks the build while a mistyped string goes through. Inside a helper, base classes come
 * ahead of the classes derived from them.
 */
#include "vehicles/VehiclesTypes.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/air/Airscrew.h"
#include "vehicles/air/Helicopter.h"
#include "vehicles/air/HelicopterAudioCtrl.h"
#include "vehicles/camera/CameraCullByDistanceWithLayer.h"
#include "vehicles/camera/CameraTest.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/camera/CarCameraCtrl.h"
#include "vehicles/camera/FixToTarget.h"
#include "vehicles/camera/OmnaCameraConfig.h"
#include "vehicles/camera/OrthoCameraSetter.h"
#include "vehicles/camera/RotateFollow.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/camera/SmoothFollowData.h"
#include "vehicles/controls/AccelerometerAxis.h"
#include "vehicles/controls/CtrlChoose.h"
#include "vehicles/controls/DirCtrl.h"
#include "vehicles/controls/DragPad.h"
#include "vehicles/controls/MobileButtonDirHandle.h"
#include "vehicles/controls/PointerListener.h"
#include "vehicles/controls/ThrottleCtrl1.h"
#include "vehicles/foot/Ctrl.h"
#include "vehicles/foot/MoveCharactor.h"
#include "vehicles/foot/Player.h"
#include "vehicles/look/MaterialResource.h"
#include "vehicles/fittings/AlarmLamp.h"
#include "vehicles/fittings/BackLight.h"
#include "vehicles/fittings/CarAudioDeal.h"
#include "vehicles/fittings/CarInsideRadio.h"
#include "vehicles/fittings/DriverMan.h"
#include "vehicles/fittings/LightChange.h"
#include "vehicles/fittings/PoliceContral.h"
#include "vehicles/fittings/TLJHear.h"
#include "vehicles/fittings/WarningLight.h"
#include "vehicles/look/PartyBus.h"
#include "vehicles/goods/TranslateToTarget.h"
#include "vehicles/steering/AICar.h"
#include "vehicles/steering/AILocomotion.h"
#include "vehicles/steering/GarageAnimalAiContral.h"
#include "vehicles/steering/Steering.h"
#include "vehicles/steering/SteeringForArrive.h"
#include "vehicles/steering/SteeringForCollisionAvoidance.h"
#include "vehicles/steering/SteeringForFlee.h"
#include "vehicles/steering/SteeringForSeek.h"
#include "vehicles/steering/SteeringForWander.h"
#include "vehicles/steering/Vehicle.h"
#include "vehicles/scenery/ItemSkin.h"
#include "vehicles/wheeled/AudioCtrl.h"
#include "vehicles/wheeled/GoUpTriger.h"
#include "vehicles/wheeled/RideTriger.h"
#include "vehicles/wheeled/VehicleController.h"
#include "vehicles/wheeled/WheelControl.h"
#include "vehicles/wheeled/WheelFollow.h"

namespace game {

namespace {

void RegisterLook(engine::TypeRegistry& reg) {
    // The strings keep each method's own spelling: FreashPartyBusSurface has an extra letter that
    // FreshLockedPaintItem and FreshLockedWheelItem lack. Evening out a string alone would still
    // compile, but would register a name that differs from the method.
    reg.Type<PartyBus>("PartyBus")
        .Base<engine::Behaviour>()
        .Field("body", &PartyBus::body)
        .Field("wheel", &PartyBus::wheel)
        .Field("CarName", &PartyBus::CarName)
        .Field("isUseColor", &PartyBus::isUseColor)
        .Method("FreashPartyBusSurface", &PartyBus::FreashPartyBusSurface)
        .Method("FreshLockedPaintItem", &PartyBus::FreshLockedPaintItem)
        .Method("FreshLockedWheelItem", &PartyBus::FreshLockedWheelItem)
        .Method("ChangeToLowSpeed", &PartyBus::ChangeToLowSpeed)
        .Method("ChangeToHighSpeed", &PartyBus::ChangeToHighSpeed);
}

void RegisterGoods(engine::TypeRegistry& reg) {
    using T = TranslateToTarget;
    // walkToTarget and walkToPoint read like actions but are registered as fields. The callable
    // names are the three ChangeTo methods, of which ChangeToMiddle has no Point at its end.
    reg.Type<T>("TranslateToTarget")
        .Base<engine::Behaviour>()
        .Field("points", &T::points)
        .Field("walkPoints", &T::walkPoints)
        .Field("nowPoint", &T::nowPoint)
        .Field("walkToTarget", &T::walkToTarget)
        .Field("walkToPoint", &T::walkToPoint)
        .Field("nowTarget", &T::nowTarget)
        .Method("ChangeToBottomPoint", &T::ChangeToBottomPoint)
        .Method("ChangeToMiddle", &T::ChangeToMiddle)
        .Method("ChangeToTopPoint", &T::ChangeToTopPoint);
}

// The one-letter aliases end with the function body, which lets the helpers reuse W, P and M for
// different classes. A chain moved to another helper has to bring its alias along.
void RegisterCamera(engine::TypeRegistry& reg) {
    using D = SmoothFollowData;
    // Eleven of these twelve fields appear under the same names in SmoothFollow below; the twelfth
    // is name, where that chain has cameraName. A setting added to both classes needs a Field line
    // in both chains.
    reg.Record<D>("SmoothFollowData")
        .Field("name", &D::name)
        .Field("distance", &D::distance)
        .Field("height", &D::height)
        .Field("rotationDamping", &D::rotationDamping)
        .Field("heightDamping", &D::heightDamping)
        .Field("distanceScale", &D::distanceScale)
        .Field("angleOffset", &D::angleOffset)
        .Field("isFirstPerson", &D::isFirstPerson)
        .Field("positionOffset", &D::positionOffset)
        .Field("rotationOffset", &D::rotationOffset)
        .Field("isDetectWall", &D::isDetectWall)
        .Field("cullLayer", &D::cullLayer);
    // The numbers are written by hand, apart from the C++ enum, so the two have to be kept in
    // step. If the enumerators take implicit values, one inserted before LateUpdate would move it
    // from 1 to 2 in C++ while this table still says 1.
    reg.Enum<SmoothFollowUpdateType>("SmoothFollowUpdateType", {{"Update", 0}, {"LateUpdate", 1}, {"FixedUpdate", 2}});

    using S = SmoothFollow;
    // The three methods are passed by bare address, which works while each name has a single
    // overload. A second UpdateCamera would make &S::UpdateCamera ambiguous and call for a cast to
    // the wanted signature.
    reg.Type<S>("SmoothFollow")
        .Base<engine::Behaviour>()
        .Field("cameraName", &S::cameraName)
        .Field("updateType", &S::updateType)
        .Field("target", &S::target)
        .Field("distance", &S::distance)
        .Field("height", &S::height)
        .Field("rotationDamping", &S::rotationDamping)
        .Field("heightDamping", &S::heightDamping)
        .Field("distanceScale", &S::distanceScale)
        .Field("angleOffset", &S::angleOffset)
        .Field("positionOffset", &S::positionOffset)
        .Field("rotationOffset", &S::rotationOffset)
        .Field("isDetectWall", &S::isDetectWall)
        .Field("isFirstPerson", &S::isFirstPerson)
        .Field("cullLayer", &S::cullLayer)
        .Field("crossWallOffset", &S::crossWallOffset)
        .Field("cameraList", &S::cameraList)
        .Field("AnchorPoint", &S::AnchorPoint)
        .Field("sfdsave", &S::sfdsave)
        .Field("firstPersonTarget", &S::firstPersonTarget)
        .Method("ChangeCameraByName", &S::ChangeCameraByName)
        .Method("FadeChange", &S::FadeChange)
        .Method("UpdateCamera", &S::UpdateCamera);

    // SmoothFollow registers a cameraList too. Each chain points at its own class's member, so
    // retyping or renaming one leaves the other as it was.
    reg.Type<OmnaCameraConfig>("OmnaCameraConfig")
        .Base<engine::Behaviour>()
        .Field("cameraList", &OmnaCameraConfig::cameraList);

    // angle, nowAngle and oldAngle are three separate members. This chain ties none of them to
    // another, so any rule that keeps them consistent has to be looked for in the class.
    reg.Type<CameraTouchCtrl>("CameraTouchCtrl")
        .Base<engine::Behaviour>()
        .Field("speed", &CameraTouchCtrl::speed)
        .Field("angle", &CameraTouchCtrl::angle)
        .Field("nowAngle", &CameraTouchCtrl::nowAngle)
        .Field("oldAngle", &CameraTouchCtrl::oldAngle)
        .Field("useAutoRota", &CameraTouchCtrl::useAutoRota)
        .Method("ResetCamera", &CameraTouchCtrl::ResetCamera);
    // nownormalized is a single lower-case word, unlike nowAngle in the chain above, and the
    // string follows the member letter for letter.
    reg.Type<CarCameraCtrl>("CarCameraCtrl")
        .Base<engine::Behaviour>()
        .Field("target", &CarCameraCtrl::target)
        .Field("distance", &CarCameraCtrl::distance)
        .Field("changeSpeed", &CarCameraCtrl::changeSpeed)
        .Field("dir", &CarCameraCtrl::dir)
        .Field("nownormalized", &CarCameraCtrl::nownormalized);
    reg.Type<OrthoCameraSetter>("OrthoCameraSetter")
        .Base<engine::Behaviour>()
        .Field("camera", &OrthoCameraSetter::camera)
        .Field("targetWidth", &OrthoCameraSetter::targetWidth)
        .Field("targetHeight", &OrthoCameraSetter::targetHeight);
    using C = CameraCullByDistanceWithLayer;
    // ApplyConfugration and FreashData keep the spelling of their C++ methods. A caller that goes
    // by name needs these exact letters.
    reg.Type<C>("CameraCullByDistanceWithLayer")
        .Base<engine::Behaviour>()
        .Field("layerName", &C::layerName)
        .Field("cullDistance", &C::cullDistance)
        .Method("ApplyConfugration", &C::ApplyConfugration)
        .Method("DefaultData", &C::DefaultData)
        .Method("FreashData", &C::FreashData);
    // FixToTarget and RotateFollow both have a target, but the base they share here is Behaviour,
    // so each registers the field for itself.
    reg.Type<FixToTarget>("FixToTarget").Base<engine::Behaviour>().Field("target", &FixToTarget::target);
    reg.Type<RotateFollow>("RotateFollow").Base<engine::Behaviour>().Field("target", &RotateFollow::target);
    reg.Type<CameraTest>("CameraTest")
        .Base<engine::Behaviour>()
        .Field("target", &CameraTest::target)
        .Field("angleOffset", &CameraTest::angleOffset)
        .Field("angleDamping", &CameraTest::angleDamping)
        .Field("autoRotate", &CameraTest::autoRotate)
        .Field("wantAngle", &CameraTest::wantAngle);
}

// These components all sit directly on Behaviour. The axisName of AccelerometerAxis and that of
// MobileButtonDirHandle are therefore two unrelated members, each with its own line.
void RegisterControls(engine::TypeRegistry& reg) {
    reg.Type<AccelerometerAxis>("AccelerometerAxis")
        .Base<engine::Behaviour>()
        .Field("axisName", &AccelerometerAxis::axisName)
        .Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
    reg.Type<DirCtrl>("DirCtrl")
        .Base<engine::Behaviour>()
        .Field("button", &DirCtrl::button)
        .Field("dButton", &DirCtrl::dButton)
        .Field("rButton", &DirCtrl::rButton)
        .Method("OnDown", &DirCtrl::OnDown)
        .Method("OnUp", &DirCtrl::OnUp);
    // Two axis names are registered beside one sensitivity field, so there is no separate name for
    // adjusting x or y alone.
    reg.Type<DragPad>("DragPad")
        .Base<engine::Behaviour>()
        .Field("xAxisName", &DragPad::xAxisName)
        .Field("yAxisName", &DragPad::yAxisName)
        .Field("sensitivity", &DragPad::sensitivity);
    // Name has a capital N, while SmoothFollowData registers name in lower case. C++ treats them
    // as different identifiers, so a line copied between the chains needs that letter changed in
    // both the string and the pointer.
    reg.Type<ThrottleCtrl1>("ThrottleCtrl1")
        .Base<engine::Behaviour>()
        .Field("gears", &ThrottleCtrl1::gears)
        .Field("Name", &ThrottleCtrl1::Name)
        .Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
        .Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
    // Registers the type and its base alone. A member of PointerListener that content should reach
    // by name would need its own Field or Method line here.
    reg.Type<PointerListener>("PointerListener").Base<engine::Behaviour>();
    using M = MobileButtonDirHandle;
    // Press and release are separate methods for the add and the sub side, four in all. isAdd and
    // isSub are likewise two fields and not one direction, so each side keeps its own value, with
    // lastDir as a third beside them.
    reg.Type<M>("MobileButtonDirHandle")
        .Base<engine::Behaviour>()
        .Field("axisName", &M::axisName)
        .Field("responseSpeed", &M::responseSpeed)
        .Field("returnToCentreSpeed", &M::returnToCentreSpeed)
        .Field("addButton", &M::addButton)
        .Field("subButton", &M::subButton)
        .Field("nowValue", &M::nowValue)
        .Field("isAdd", &M::isAdd)
        .Field("isSub", &M::isSub)
        .Field("lastDir", &M::lastDir)
        .Method("OnAddDown", &M::OnAddDown)
        .Method("OnAddUp", &M::OnAddUp)
        .Method("OnSubDown", &M::OnSubDown)
        .Method("OnSubUp", &M::OnSubUp);
    // Each choice is a method of its own, with its number in the name. A fourth choice would need
    // a new method and a new Method line, since there is no general one registered that could
    // cover it.
    reg.Type<CtrlChoose>("CtrlChoose")
        .Base<engine::Behaviour>()
        .Field("yess", &CtrlChoose::yess)
        .Field("nowChoose", &CtrlChoose::nowChoose)
        .Method("Choose1", &CtrlChoose::Choose1)
        .Method("Choose2", &CtrlChoose::Choose2)
        .Method("Choose3", &CtrlChoose::Choose3)
        .Method("Freash", &CtrlChoose::Freash);
}

void RegisterWheeled(engine::TypeRegistry& reg) {
    using W = WheelControl;
    // Collider, Transform and Rotation are members here, in spite of capitals that suggest
    // classes. Writing W::Transform keeps the member apart from engine::Transform. nomralStiffness
    // and fwheelFrinctionCure are also spelled as in the class, in the string and the pointer
    // alike.
    reg.Record<W>("WheelControl")
        .Field("Collider", &W::Collider)
        .Field("nomralStiffness", &W::nomralStiffness)
        .Field("fwheelFrinctionCure", &W::fwheelFrinctionCure)
        .Field("Transform", &W::Transform)
        .Field("Rotation", &W::Rotation)
        .Field("SteerAngle", &W::SteerAngle)
        .Field("Torque", &W::Torque)
        .Field("HasSteering", &W::HasSteering)
        .Field("HasTorque", &W::HasTorque)
        .Field("HasEBrake", &W::HasEBrake);
    using V = VehicleController;
    // The base is Behaviour: this class is not part of the Vehicle family registered with the
    // steering types. NumWheels and Wheels are separate fields, and nothing in this chain ties the
    // count to the list, so a change to one calls for a look at the other.
    reg.Type<V>("VehicleController")
        .Base<engine::Behaviour>()
        .Field("rigibody", &V::rigibody)
        .Field("normalDrag", &V::normalDrag)
        .Field("ThrottleAxisName", &V::ThrottleAxisName)
        .Field("SteeringAxisName", &V::SteeringAxisName)
        .Field("EBrakeButtonName", &V::EBrakeButtonName)
        .Field("isCanUse", &V::isCanUse)
        .Field("NumWheels", &V::NumWheels)
        .Field("Wheels", &V::Wheels)
        .Field("EBrakePower", &V::EBrakePower)
        .Field("EBrakeStiffness", &V::EBrakeStiffness)
        .Field("NotCtrlGrag", &V::NotCtrlGrag)
        .Field("CenterOfMass", &V::CenterOfMass)
        .Field("HasInAirControl", &V::HasInAirControl)
        .Field("InAirYawSpeed", &V::InAirYawSpeed)
        .Field("InAirPitchSpeed", &V::InAirPitchSpeed)
        .Field("InAirRollSpeed", &V::InAirRollSpeed)
        .Field("LimitHorizontalVelocity", &V::LimitHorizontalVelocity)
        .Field("MaxHorizontalVelocity", &V::MaxHorizontalVelocity)
        .Field("currentVelocity", &V::currentVelocity);
    reg.Type<WheelFollow>("WheelFollow")
        .Base<engine::Behaviour>()
        .Field("wheel", &WheelFollow::wheel)
        .Field("pos", &WheelFollow::pos)
        .Field("rot", &WheelFollow::rot);
    reg.Type<RideTriger>("RideTriger")
        .Base<engine::Behaviour>()
        .Field("car", &RideTriger::car)
        .Field("havePeople", &RideTriger::havePeople)
        .Method("DoRide", &RideTriger::DoRide)
        .Method("DoUnRide", &RideTriger::DoUnRide);
    // GoUpTriger registers no members of its own. car, havePeople, DoRide and DoUnRide are listed
    // once, in the RideTriger chain just above, and the Base call names that class as the parent.
    reg.Type<GoUpTriger>("GoUpTriger").Base<RideTriger>();
    // pitch, motoPitch and maxPitch are three independent fields. The chain states no range for
    // them, so any bound between them has to come from the class itself. The string hightClip
    // follows the member's spelling.
    reg.Type<AudioCtrl>("AudioCtrl")
        .Base<engine::Behaviour>()
        .Field("lowClip", &AudioCtrl::lowClip)
        .Field("hightClip", &AudioCtrl::hightClip)
        .Field("motoPitch", &AudioCtrl::motoPitch)
        .Field("maxPitch", &AudioCtrl::maxPitch)
        .Field("motoSound", &AudioCtrl::motoSound)
        .Field("runSound", &AudioCtrl::runSound)
        .Field("car", &AudioCtrl::car)
        .Field("pitch", &AudioCtrl::pitch);
}

void RegisterFittings(engine::TypeRegistry& reg) {
    reg.Type<BackLight>("BackLight")
        .Base<engine::Behaviour>()
        .Field("targetCar", &BackLight::targetCar)
        .Field("sprender", &BackLight::sprender)
        .Field("isRight", &BackLight::isRight)
        .Field("currentColor", &BackLight::currentColor)
        .Method("ToggleLight", &BackLight::ToggleLight);
    reg.Type<AlarmLamp>("AlarmLamp").Base<engine::Behaviour>().Field("light", &AlarmLamp::light);
    // The member is slight, where AlarmLamp one line up has light, so neither line can be copied
    // over the other unchanged.
    reg.Type<LightChange>("LightChange").Base<engine::Behaviour>().Field("slight", &LightChange::slight);
    // The string carries the m_ prefix as well. Dropping it there would still compile, but would
    // register a name other than the member's.
    reg.Type<WarningLight>("WarningLight")
        .Base<engine::Behaviour>()
        .Field("m_Button", &WarningLight::m_Button)
        .Field("isWarningOn", &WarningLight::isWarningOn)
        .Field("warningLights", &WarningLight::warningLights)
        .Method("OnClick", &WarningLight::OnClick);
    reg.Type<DriverMan>("DriverMan").Base<engine::Behaviour>().Field("animator", &DriverMan::animator);
    reg.Type<TLJHear>("TLJHear").Base<engine::Behaviour>().Field("nowangel", &TLJHear::nowangel);
    // Another bare registration: the type is known by name, with no field or method listed for it.
    reg.Type<CarAudioDeal>("CarAudioDeal").Base<engine::Behaviour>();
    reg.Type<CarInsideRadio>("CarInsideRadio")
        .Base<engine::Behaviour>()
        .Field("bars", &CarInsideRadio::bars)
        .Method("StartPlay", &CarInsideRadio::StartPlay)
        .Method("StopPlay", &CarInsideRadio::StopPlay);
    using P = PoliceContral;
    // The two officers and their guns are numbered fields, not lists, and policenum is a further
    // field of its own. A third officer would take new members and new Field lines, besides any
    // change to policenum.
    reg.Type<P>("PoliceContral")
        .Base<engine::Behaviour>()
        .Field("police1", &P::police1)
        .Field("police2", &P::police2)
        .Field("gunController", &P::gunController)
        .Field("standController", &P::standController)
        .Field("gun1", &P::gun1)
        .Field("gun2", &P::gun2)
        .Field("policenum", &P::policenum)
        .Method("movePosition", &P::movePosition);
}

// Two families share this helper: Vehicle with AILocomotion, and Steering with its five
// SteeringFor classes. GarageAnimalAiContral and AICar belong to neither and are registered
// directly on Behaviour.
void RegisterSteering(engine::TypeRegistry& reg) {
    // maxSpeed and sqrMaxSpeed are registered as two independent members, and the chain computes
    // neither from the other. A maxSpeed of 10 has the square 100, so a changed maxSpeed leaves
    // the second value stale until some code works it out again.
    reg.Type<Vehicle>("Vehicle")
        .Base<engine::Behaviour>()
        .Field("steerings", &Vehicle::steerings)
        .Field("maxSpeed", &Vehicle::maxSpeed)
        .Field("maxForce", &Vehicle::maxForce)
        .Field("sqrMaxSpeed", &Vehicle::sqrMaxSpeed)
        .Field("mass", &Vehicle::mass)
        .Field("velocity", &Vehicle::velocity)
        .Field("damping", &Vehicle::damping)
        .Field("computeInterval", &Vehicle::computeInterval)
        .Field("isPlanar", &Vehicle::isPlanar)
        .Field("steeringForce", &Vehicle::steeringForce)
        .Field("acceleration", &Vehicle::acceleration)
        .Field("timer", &Vehicle::timer);
    // Lists the four fields that this class adds. Those of Vehicle stay in the chain above; C++
    // gives a pointer to an inherited member the type of the class that declares it, so they
    // belong with the base.
    reg.Type<AILocomotion>("AILocomotion")
        .Base<Vehicle>()
        .Field("controller", &AILocomotion::controller)
        .Field("theRigidbody", &AILocomotion::theRigidbody)
        .Field("moveDistance", &AILocomotion::moveDistance)
        .Field("animal", &AILocomotion::animal);
    // weight is registered once, on the shared base, and the five derived chains below leave it
    // out. A setting common to all steerings belongs on this line.
    reg.Type<Steering>("Steering").Base<engine::Behaviour>().Field("weight", &Steering::weight);
    reg.Type<SteeringForSeek>("SteeringForSeek")
        .Base<Steering>()
        .Field("target", &SteeringForSeek::target)
        .Field("desiredVelocity", &SteeringForSeek::desiredVelocity);
    // Repeats target and desiredVelocity from SteeringForSeek, because the common base registers
    // weight alone and each class brings its own pair.
    reg.Type<SteeringForFlee>("SteeringForFlee")
        .Base<Steering>()
        .Field("target", &SteeringForFlee::target)
        .Field("fearDistance", &SteeringForFlee::fearDistance)
        .Field("desiredVelocity", &SteeringForFlee::desiredVelocity);
    // This isPlanar is separate from the field of the same name in Vehicle. The two classes come
    // from different families, so one can be on while the other is off.
    reg.Type<SteeringForArrive>("SteeringForArrive")
        .Base<Steering>()
        .Field("target", &SteeringForArrive::target)
        .Field("slowDownDistance", &SteeringForArrive::slowDownDistance)
        .Field("isPlanar", &SteeringForArrive::isPlanar)
        .Field("mesh", &SteeringForArrive::mesh);
    using W = SteeringForWander;
    // There is no plain target here, unlike the three steerings above. The chain has circleTarget
    // and wanderTarget instead, so code that expects a target on any steering will not find one on
    // this type.
    reg.Type<W>("SteeringForWander")
        .Base<Steering>()
        .Field("wanderRadius", &W::wanderRadius)
        .Field("wanderDistance", &W::wanderDistance)
        .Field("wanderJitter", &W::wanderJitter)
        .Field("circleTarget", &W::circleTarget)
        .Field("wanderTarget", &W::wanderTarget)
        .Field("desiredVelocity", &W::desiredVelocity);
    using A = SteeringForCollisionAvoidance;
    // MAX_SEE_AHEAD is written like a constant but is registered with Field, in the same way as
    // avoidanceForce.
    reg.Type<A>("SteeringForCollisionAvoidance")
        .Base<Steering>()
        .Field("avoidanceForce", &A::avoidanceForce)
        .Field("MAX_SEE_AHEAD", &A::MAX_SEE_AHEAD);
    using G = GarageAnimalAiContral;
    // isWalk is a method, while isWalkState and isIdleState are fields, and idleState is a further
    // field without the prefix. The names are close enough that a new line should be checked
    // against the class for its kind.
    reg.Type<G>("GarageAnimalAiContral")
        .Base<engine::Behaviour>()
        .Field("idleState", &G::idleState)
        .Field("walkTime", &G::walkTime)
        .Field("idleTime", &G::idleTime)
        .Field("idleWeight", &G::idleWeight)
        .Field("isIdleState", &G::isIdleState)
        .Field("isWalkState", &G::isWalkState)
        .Method("ChangeState", &G::ChangeState)
        .Method("isWalk", &G::isWalk);
    reg.Type<AICar>("AICar").Base<engine::Behaviour>().Field("point", &AICar::point);
}

void RegisterAirAndFoot(engine::TypeRegistry& reg) {
    using H = Helicopter;
    // The name is built by hand: the part before the dot mirrors the nesting in C++, and
    // HelicoperState keeps the enum's own spelling. The same pattern is used for the player's
    // state enum further down.
    reg.Enum<H::HelicoperState>("Helicopter.HelicoperState", {{"Land", 0}, {"Fly", 1}});
    // Upward, sideways and forward acceleration are three separate fields beside a single
    // maxSpeed. As with the other chains, no defaults are given here, so starting values have to
    // be looked up in the class.
    reg.Type<H>("Helicopter")
        .Base<engine::Behaviour>()
        .Field("isCanUse", &H::isCanUse)
        .Field("powerSpeed", &H::powerSpeed)
        .Field("powerValue", &H::powerValue)
        .Field("changeToFlyStateTime", &H::changeToFlyStateTime)
        .Field("force", &H::force)
        .Field("upAcceleration", &H::upAcceleration)
        .Field("sideAcceleration", &H::sideAcceleration)
        .Field("forwardAcceleration", &H::forwardAcceleration)
        .Field("maxSpeed", &H::maxSpeed)
        .Field("stableValue", &H::stableValue)
        .Field("landDetectDistance", &H::landDetectDistance)
        .Field("bodyAngle", &H::bodyAngle)
        .Field("rigibody", &H::rigibody)
        .Field("body", &H::body)
        .Field("state", &H::state);
    // This maxSpeed is Airscrew's own member. Helicopter registers one too, but the two classes
    // are not related by base, so tuning one leaves the other alone.
    reg.Type<Airscrew>("Airscrew").Base<engine::Behaviour>().Field("maxSpeed", &Airscrew::maxSpeed);
    reg.Type<HelicopterAudioCtrl>("HelicopterAudioCtrl")
        .Base<engine::Behaviour>()
        .Field("audioClip", &HelicopterAudioCtrl::audioClip)
        .Field("effect3D", &HelicopterAudioCtrl::effect3D);

    using P = Player;
    // The entry names are lower case, unlike Land and Fly above. The texts are plain strings, so
    // code that matches them by name has to keep that difference.
    reg.Enum<P::PlayerState>("Player.PlayerState", {{"stand", 0}, {"walk", 1}});
    reg.Type<P>("Player")
        .Base<engine::Behaviour>()
        .Field("animator", &P::animator)
        .Field("body", &P::body)
        .Field("speed", &P::speed)
        .Field("gravity", &P::gravity)
        .Field("state", &P::state)
        .Field("forwardVelocity", &P::forwardVelocity);
    using M = MoveCharactor;
    // The field is ani here, while Player and DriverMan register animator, so a lookup by one name
    // does not carry over to the other.
    reg.Type<M>("MoveCharactor")
        .Base<engine::Behaviour>()
        .Field("xspeed", &M::xspeed)
        .Field("ani", &M::ani)
        .Field("rotateSpeed", &M::rotateSpeed)
        .Field("tripleFire", &M::tripleFire);
    reg.Type<Ctrl>("Ctrl").Base<engine::Behaviour>().Field("speed", &Ctrl::speed).Field("target", &Ctrl::target);
}

void RegisterScenery(engine::TypeRegistry& reg) {
    // ItemSkinMember and ItemSkin both register a skinList. They are members of two classes, one a
    // plain record and one a component, so the class in front of the :: decides which list is
    // meant.
    reg.Record<ItemSkinMember>("ItemSkinMember")
        .Field("skinName", &ItemSkinMember::skinName)
        .Field("skinList", &ItemSkinMember::skinList)
        .Field("density", &ItemSkinMember::density);
    reg.Type<ItemSkin>("ItemSkin")
        .Base<engine::Behaviour>()
        .Field("type", &ItemSkin::type)
        .Field("skinList", &ItemSkin::skinList)
        .Method("ChangeSkin", &ItemSkin::ChangeSkin);
}

}  // namespace

// The helpers sit in an unnamed namespace and cannot be called from other source files, which
// makes this function their one way in.
void RegisterVehiclesTypes(engine::TypeRegistry& registry) {
    // Takes no registry, so its effect lies outside the type list. It runs before the first type
    // is registered, and that order should be kept when helpers are added or moved.
    MaterialResource::Install();
    // A new helper needs its own call in this list; without one it would compile, but its types
    // would not be registered. The registry goes by reference, so the helpers all add to the same
    // object.
    RegisterLook(registry);
    RegisterGoods(registry);
    RegisterCamera(registry);
    RegisterControls(registry);
    RegisterWheeled(registry);
    RegisterFittings(registry);
    RegisterSteering(registry);
    RegisterAirAndFoot(registry);
    RegisterScenery(registry);
}

}  // namespace game
