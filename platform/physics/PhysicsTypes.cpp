/*
 * Fills a type registry with the physics enums, components and one plain record, tying the names
 * used in content to members of the C++ types. Collider comes first and is named as the base of
 * the shape types, which add their own fields to it; bodies hang from Component, and the car parts
 * from Behaviour. The fields are pointers to members, so a write through them runs no setter and
 * no check. Bad values are dealt with later, when the component joins the physics world.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/physics/WheelCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The numbers are written by hand and are not consecutive: Acceleration is 5, with no name for
    // 3 or 4. A change to the enum's own values has to be repeated here.
    registry.Enum<ForceMode>("ForceMode", {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
    registry.Enum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
    // Shape and body settings are registered on their stored values for content loading and
    // copying, which both write them before the object wakes; code uses the setters.
    registry.Type<Collider>("Collider")
        .Base<Component>()
        .Field("enabled", &Collider::enabled_)
        .Field("isTrigger", &Collider::isTrigger_);
    // A size such as (1, 0, 1) is stored as it is; BuildShape refuses it when the collider joins
    // the world.
    registry.Type<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_);
    registry.Type<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_);
    // The stored direction is clamped when the shape is built, so 7 acts as 2, the z axis. The
    // height includes both round ends.
    registry.Type<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center_)
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
    // The mesh is not among the fields, so it has to come from code. Until then BuildShape returns
    // false without an error.
    registry.Type<MeshCollider>("MeshCollider").Base<Collider>();
    // It inherits the Collider fields, but AddCollider picks it out by cast and never attaches it
    // to a body.
    registry.Type<CharacterController>("CharacterController")
        .Base<Collider>()
        .Field("center", &CharacterController::center_)
        .Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
    registry.Record<WheelFrictionCurve>("WheelFrictionCurve")
        .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
    // AddCollider refuses a wheel whose radius is not positive and finite, or one with no
    // simulated body on its object or a parent.
    registry.Type<WheelCollider>("WheelCollider")
        .Base<Collider>()
        .Field("center", &WheelCollider::center_)
        .Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("suspensionDamper", &WheelCollider::suspensionDamper)
        .Field("targetPosition", &WheelCollider::targetPosition)
        .Field("mass", &WheelCollider::mass)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
    // AddBody repairs bad values: the mass becomes 1, the drag 0 and the angular drag 0.05.
    // Constraints, centre of mass and velocities are not registered, so content can't set them by
    // name here.
    registry.Type<Rigidbody>("Rigidbody")
        .Base<Component>()
        .Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_);
    registry.Type<SkidMarks>("SkidMarks")
        .Base<Behaviour>()
        .Field("markWidth", &SkidMarks::markWidth)
        .Field("maxMarks", &SkidMarks::maxMarks)
        .Field("groundOffset", &SkidMarks::groundOffset);
    registry.Type<TruckTrailer>("TruckTrailer")
        .Base<Behaviour>()
        .Field("hitch", &TruckTrailer::hitch)
        .Field("attachOnStart", &TruckTrailer::attachOnStart)
        .Method("Detach", &TruckTrailer::Detach);
    // Some names, such as steerAngle and motorTorque, also exist on WheelCollider. They are
    // separate values, told apart by the type they are registered under.
    registry.Type<CarController>("CarController")
        .Base<Behaviour>()
        .Field("canControl", &CarController::canControl)
        .Field("topSpeed", &CarController::topSpeed)
        .Field("steerAngle", &CarController::steerAngle)
        .Field("motorTorque", &CarController::motorTorque)
        .Field("brakeTorque", &CarController::brakeTorque)
        .Field("handbrakeTorque", &CarController::handbrakeTorque)
        .Field("reverseSpeed", &CarController::reverseSpeed)
        .Field("downforce", &CarController::downforce)
        .Field("frontWheelDrive", &CarController::frontWheelDrive)
        .Field("rearWheelDrive", &CarController::rearWheelDrive)
        .Field("skidSlip", &CarController::skidSlip)
        .Field("frontWheels", &CarController::frontWheels)
        .Field("rearWheels", &CarController::rearWheels)
        .Field("wheelModels", &CarController::wheelModels)
        .Field("skidMarks", &CarController::skidMarks)
        .Field("trailer", &CarController::trailer)
        .Field("engineSound", &CarController::engineSound);
}

}  // namespace engine
