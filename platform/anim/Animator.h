#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

// What a layer is playing: the state's name, its normalized time (1 per clip length, going on
// past 1 for a looping state), its length and speed.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = true;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// Plays a controller's state machine: parameters, transitions (with exit times and cross-fade
// durations), per-layer current state, and inverse-kinematics goals that components read in
// OnAnimatorIK. Headless: it keeps the state the game sets and reads, advancing with the
// frame clock.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;
    // The controller named in content ({"resource": PATH} of a controller JSON); it becomes
    // the running controller when the animator wakes.
    std::shared_ptr<AnimatorController> controller;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Swapping the controller starts every layer again in its default state with default
    // parameters.
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Parameters. An unknown name or a parameter of another type is a warning and changes
    // nothing (reads give 0 / false).
    void SetFloat(std::string_view name, float value);
    // Moves toward `value` with a critically damped spring of `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps (Play) or blends (CrossFade, duration in normalized time of the current state)
    // to a state. layer -1 is the first layer that has the state; normalizedTime NaN keeps
    // the time the state would start at (0). An unknown state is a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = std::numeric_limits<float>::quiet_NaN());
    void CrossFade(std::string_view state, float duration, int layer = -1,
                   float normalizedTime = std::numeric_limits<float>::quiet_NaN());

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Inverse kinematics, meant to be set from OnAnimatorIK.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, Vector3 position);
    Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    float GetIKHintPositionWeight(AvatarIKHint hint) const;
    void SetLookAtPosition(Vector3 position);
    void SetLookAtWeight(float weight);
    float lookAtWeight() const { return lookAtWeight_; }

    // This animator's copy of a state behaviour of type T, or nothing.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& [state, list] : stateBehaviours_)
            for (const auto& b : list)
                if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
        return nullptr;
    }

    void Awake() override;
    void Update() override;
    // Advances by `seconds` of animation time (Update does this with the frame's delta).
    void Step(float seconds);

private:
    struct Playing {
        const AnimatorStateDef* state = nullptr;
        float time = 0.0f;  // normalized
    };
    struct Layer {
        const AnimatorLayerDef* def = nullptr;
        float weight = 1.0f;
        Playing current;
        Playing next;  // state being blended in, when in transition
        float blend = 0.0f;
        float blendLength = 0.0f;  // normalized time of the source state
        bool entered = false;      // the behaviours of its first state were told
    };
    struct Param {
        AnimatorParameterType type;
        float value = 0.0f;
        float velocity = 0.0f;  // for damped floats
    };
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    Param* Find(std::string_view name, AnimatorParameterType type);
    const Param* Find(std::string_view name, AnimatorParameterType type) const;
    bool Passes(const AnimatorTransition& t, const Playing& from) const;
    void Begin(Layer& layer, const AnimatorStateDef* state, float duration, float normalizedTime);
    void EvaluateTransitions(Layer& layer);
    int LayerOf(std::string_view state, int layer) const;
    AnimatorStateInfo Info(const Playing& p) const;
    // Tell the behaviours of a state that it begins or stops playing on `layer`.
    void Enter(const Layer& layer, const Playing& p);
    void Exit(const Layer& layer, const Playing& p);
    void Notify(const Layer& layer, const Playing& p, bool enter);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::map<const AnimatorStateDef*, std::vector<std::shared_ptr<StateMachineBehaviour>>> stateBehaviours_;
    std::map<std::string, Param, std::less<>> params_;
    IKGoal goals_[4];
    Vector3 hints_[4];
    float hintWeights_[4] = {};
    Vector3 lookAt_;
    float lookAtWeight_ = 0.0f;
};

}  // namespace engine
