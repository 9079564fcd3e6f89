#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextAsset.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& reg) {
    // A controller is a JSON file under content/resources, read once per path.
    ResourceCache::SetConverter(typeid(AnimatorController), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* text = dynamic_cast<TextAsset*>(&loaded);
        return text ? AnimatorController::FromJson(text->name(), text->text()) : nullptr;
    });
    reg.Enum<AvatarIKGoal>("AvatarIKGoal", {{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
    reg.Enum<AvatarIKHint>("AvatarIKHint", {{"LeftKnee", 0}, {"RightKnee", 1}, {"LeftElbow", 2}, {"RightElbow", 3}});
    reg.Enum<WrapMode>("WrapMode", {{"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}});
    reg.Type<Animator>("Animator")
        .Base<Behaviour>()
        .Field("speed", &Animator::speed)
        .Field("runtimeAnimatorController", &Animator::controller);
    reg.Type<Animation>("Animation")
        .Base<Behaviour>()
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
    reg.Type<FullBodySolver>("FullBodySolver").Base<Behaviour>().Field("IKPositionWeight", &FullBodySolver::IKPositionWeight);
}

}  // namespace engine
