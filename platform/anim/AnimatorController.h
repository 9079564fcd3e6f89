#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "Any" for any state
    std::string to;
    float duration = 0.25f;      // cross-fade length in normalized time of the source state
    bool hasExitTime = false;
    float exitTime = 1.0f;       // normalized time of the source state
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds of its clip
    float speed = 1.0f;
    bool loop = true;
    // Registered type names of the StateMachineBehaviours on this state.
    std::vector<std::string> behaviours;
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    float defaultWeight = 1.0f;
    bool ikPass = false;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorStateDef* FindState(std::string_view state) const;
};

// A state machine asset: parameters and layers of states joined by transitions. Read from
// JSON: {"parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}], "layers":
// [{"name", "ikPass", "defaultState", "states": [{"name", "length", "speed", "loop", "behaviours"}],
// "transitions": [{"from", "to", "duration", "hasExitTime", "exitTime", "conditions":
// [{"parameter", "mode": "If|IfNot|Greater|Less|Equals|NotEqual", "threshold"}]}]}]}.
class AnimatorController : public Object {
public:
    explicit AnimatorController(std::string name = {}) : Object(std::move(name)) {}

    // Nothing, and an error line naming the place, when the text is not such an asset.
    static std::shared_ptr<AnimatorController> FromJson(std::string name, std::string_view json);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    const AnimatorParameter* FindParameter(std::string_view parameter) const;
};

}  // namespace engine
