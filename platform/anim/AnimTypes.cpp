/*
 * Connects animation data and components to the engine. Two resource converters turn loaded text
 * assets into animator controllers and legacy clips, and the registry learns the enums and
 * component types by name. A resource that is not text, or a clip without a usable length,
 * converts to null. Registration has to run before anything asks for these resources or looks up
 * these types.
 */
#include "platform/anim/AnimTypes.h"

#include <nlohmann/json.hpp>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextAsset.h"

namespace engine {
namespace {

// A legacy clip is a JSON file: {"length": seconds, "wrapMode": "Once" | "Loop" | ...}.
std::shared_ptr<Object> ClipFromJson(const TextAsset& text) {
    // Exceptions are turned off for the parse, so malformed JSON gives a discarded value that
    // fails the is_object test below and is logged like a missing length.
    auto doc = nlohmann::json::parse(text.text(), nullptr, false);
    if (!doc.is_object() || !doc.value("length", nlohmann::json()).is_number()) {
        Debug::LogError("Animation clip " + text.name() + " needs a \"length\" in seconds");
        return nullptr;
    }
    // Once is both the default for an absent mode and the result for an unknown one, which is
    // logged but does not reject the clip.
    WrapMode wrap = WrapMode::Once;
    const std::string mode = doc.value("wrapMode", std::string("Once"));
    if (mode == "Loop") wrap = WrapMode::Loop;
    else if (mode == "PingPong") wrap = WrapMode::PingPong;
    else if (mode == "ClampForever") wrap = WrapMode::ClampForever;
    else if (mode == "Default") wrap = WrapMode::Default;
    else if (mode != "Once") Debug::LogError("Animation clip " + text.name() + ": unknown wrap mode \"" + mode + "\"");
    // The clip takes the last part of its path as its name, so "people/walk" becomes "walk".
    // Animation uses that name as the key when AddClip is given none.
    std::string name = text.name();
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return std::make_shared<AnimationClip>(name, doc["length"].get<float>(), wrap);
}

}  // namespace

void RegisterAnimTypes(TypeRegistry& reg) {
    // A controller is a JSON file under content/resources, read once per path.
    ResourceCache::SetConverter(typeid(AnimatorController), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* text = dynamic_cast<TextAsset*>(&loaded);
        return text ? AnimatorController::FromJson(text->name(), text->text()) : nullptr;
    });
    ResourceCache::SetConverter(typeid(AnimationClip), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* text = dynamic_cast<TextAsset*>(&loaded);
        return text ? ClipFromJson(*text) : nullptr;
    });
    reg.Enum<AvatarIKGoal>("AvatarIKGoal", {{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});
    reg.Enum<AvatarIKHint>("AvatarIKHint", {{"LeftKnee", 0}, {"RightKnee", 1}, {"LeftElbow", 2}, {"RightElbow", 3}});
    // The numbers repeat the values of the WrapMode enum, which skip 3 and 5 to 7, so the two
    // lists have to change together.
    reg.Enum<WrapMode>("WrapMode", {{"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}});
    reg.Type<Animator>("Animator")
        .Base<Behaviour>()
        .Field("speed", &Animator::speed)
        .Field("runtimeAnimatorController", &Animator::controller);
    reg.Type<Animation>("Animation")
        .Base<Behaviour>()
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
    // Only the overall weight is registered; the limb effectors are left for code to set.
    reg.Type<FullBodySolver>("FullBodySolver").Base<Behaviour>().Field("IKPositionWeight", &FullBodySolver::IKPositionWeight);
}

}  // namespace engine
