/*
 * Builds an animator controller from JSON text and finds its states and parameters by name.
 * FromJson parses the text, then reads the parameters and, layer by layer, the states, the default
 * state and the transitions; that order matters, because references are checked against names
 * already read. A Reader fetches the members, puts a substitute for a bad one and remembers the
 * first problem, so the walk goes on to the end. The outcome is decided only there: with a problem
 * on record it is logged and the caller gets null, otherwise a complete controller.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/core/Debug.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads optional members with a default, and records the first problem with its place.
class Reader {
public:
    explicit Reader(std::string asset) : asset_(std::move(asset)) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // find on a JSON value that is not an object gives end(), so a list element like 5 reaches the
    // missing-member case instead of throwing. With a fallback, a missing or non-string member
    // quietly becomes the fallback; without one, both are failures.
    std::string Str(const Json& o, const char* key, const std::string& where, const char* fallback = nullptr) {
        auto it = o.find(key);
        if (it == o.end() || !it->is_string()) {
            if (fallback) return fallback;
            Fail(where + "." + key + " must be a string");
            return {};
        }
        return it->get<std::string>();
    }
    float Num(const Json& o, const char* key, float fallback, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_number()) {
            Fail(where + "." + key + " must be a number");
            return fallback;
        }
        const double value = it->get<double>();
        // A double too large for a float, such as 1e39, has no defined conversion, so it is
        // refused before the cast. The negated comparison also refuses NaN.
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
            Fail(where + "." + key + " " + it->dump() + " is outside the range of a float");
            return fallback;
        }
        return static_cast<float>(value);
    }
    // A whole number in the range of an int, kept as a float like every parameter value.
    float Integer(const Json& o, const char* key, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return 0.0f;
        // A value that is not a number becomes NaN, which fails the comparison below, so one
        // message covers wrong types and values out of range. 2147483648 is refused, while a
        // fraction is cut toward zero: 2.7 gives 2.
        const double value = it->is_number() ? it->get<double>() : std::nan("");
        if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
            Fail(where + "." + key + " " + it->dump() + " is not a number in the integer range");
            return 0.0f;
        }
        return static_cast<float>(static_cast<int>(value));
    }
    bool Flag(const Json& o, const char* key, bool fallback, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return fallback;
        if (!it->is_boolean()) {
            Fail(where + "." + key + " must be true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    // Hands out a reference, so the empty list is static and outlives the call. A missing or
    // mistyped list reads as empty and the caller's loop does nothing.
    const Json& List(const Json& o, const char* key, const std::string& where) {
        static const Json empty = Json::array();
        auto it = o.find(key);
        if (it == o.end()) return empty;
        if (!it->is_array()) {
            Fail(where + "." + key + " must be a list");
            return empty;
        }
        return *it;
    }
    void Fail(const std::string& what) {
        // The first message wins. Later ones can be mere consequences of it, such as a reference
        // to a state whose name could not be read.
        if (error_.empty()) error_ = "Animator controller " + asset_ + ": " + what;
    }

private:
    std::string asset_;
    std::string error_;
};

}  // namespace

// The match is exact and the first of equal names wins. The pointer leads into `states`, so adding
// to or removing from that vector can leave it dangling.
const AnimatorStateDef* AnimatorLayerDef::FindState(std::string_view state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string name, std::string_view text) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Animator controller " + name + ": not a JSON object");
        return nullptr;
    }
    Reader r(name);
    auto c = std::make_shared<AnimatorController>(name);
    const Json& params = r.List(doc, "parameters", "");
    for (size_t i = 0; i < params.size(); ++i) {
        std::string where = "parameters[" + std::to_string(i) + "]";
        AnimatorParameter p;
        p.name = r.Str(params[i], "name", where);
        std::string type = r.Str(params[i], "type", where, "Float");
        if (type == "Float") p.type = AnimatorParameterType::Float;
        else if (type == "Int") p.type = AnimatorParameterType::Int;
        else if (type == "Bool") p.type = AnimatorParameterType::Bool;
        else if (type == "Trigger") p.type = AnimatorParameterType::Trigger;
        else r.Fail(where + ".type \"" + type + "\" is not Float, Int, Bool or Trigger");
        // Bool and Trigger defaults also go through Num, so they are written as 1 or 0; a JSON
        // true is a failure here.
        p.defaultValue = p.type == AnimatorParameterType::Int ? r.Integer(params[i], "default", where)
                                                              : r.Num(params[i], "default", 0.0f, where);
        c->parameters.push_back(std::move(p));
    }
    const Json& layers = r.List(doc, "layers", "");
    for (size_t i = 0; i < layers.size(); ++i) {
        // Places such as layers[1].transitions[0].conditions[2] are built up on the way down, so
        // an error line points at one element.
        std::string where = "layers[" + std::to_string(i) + "]";
        const Json& l = layers[i];
        AnimatorLayerDef layer;
        layer.name = r.Str(l, "name", where, "Base Layer");
        layer.ikPass = r.Flag(l, "ikPass", false, where);
        layer.defaultWeight = r.Num(l, "weight", i == 0 ? 1.0f : 0.0f, where);
        const Json& states = r.List(l, "states", where);
        for (size_t s = 0; s < states.size(); ++s) {
            std::string at = where + ".states[" + std::to_string(s) + "]";
            AnimatorStateDef st;
            st.name = r.Str(states[s], "name", at);
            st.length = r.Num(states[s], "length", 1.0f, at);
            st.speed = r.Num(states[s], "speed", 1.0f, at);
            st.loop = r.Flag(states[s], "loop", true, at);
            const Json& behaviours = r.List(states[s], "behaviours", at);
            for (size_t b = 0; b < behaviours.size(); ++b) {
                if (behaviours[b].is_string()) st.behaviours.push_back(behaviours[b].get<std::string>());
                else r.Fail(at + ".behaviours[" + std::to_string(b) + "] must be a type name");
            }
            layer.states.push_back(std::move(st));
        }
        // The first state is the default when none is named. Str copies the fallback into its
        // result, so the borrowed c_str pointer is not kept.
        layer.defaultState = r.Str(l, "defaultState", where, layer.states.empty() ? "" : layer.states[0].name.c_str());
        const Json& transitions = r.List(l, "transitions", where);
        for (size_t t = 0; t < transitions.size(); ++t) {
            std::string at = where + ".transitions[" + std::to_string(t) + "]";
            const Json& tj = transitions[t];
            AnimatorTransition tr;
            tr.from = r.Str(tj, "from", at, "Any");
            tr.to = r.Str(tj, "to", at);
            tr.duration = r.Num(tj, "duration", 0.25f, at);
            tr.hasExitTime = r.Flag(tj, "hasExitTime", false, at);
            tr.exitTime = r.Num(tj, "exitTime", 1.0f, at);
            const Json& conds = r.List(tj, "conditions", at);
            for (size_t k = 0; k < conds.size(); ++k) {
                std::string ck = at + ".conditions[" + std::to_string(k) + "]";
                AnimatorCondition cond;
                cond.parameter = r.Str(conds[k], "parameter", ck);
                std::string mode = r.Str(conds[k], "mode", ck, "If");
                static const std::pair<const char*, ConditionMode> kModes[] = {
                    {"If", ConditionMode::If},         {"IfNot", ConditionMode::IfNot},
                    {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
                    {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}};
                bool known = false;
                // The names in the table differ, so at most one entry matches and no break is
                // needed. Case counts: "if" is unknown.
                for (auto& [n, m] : kModes)
                    if (mode == n) cond.mode = m, known = true;
                if (!known) r.Fail(ck + ".mode \"" + mode + "\" is unknown");
                cond.threshold = r.Num(conds[k], "threshold", 0.0f, ck);
                if (!c->FindParameter(cond.parameter)) r.Fail(ck + " names no parameter \"" + cond.parameter + "\"");
                tr.conditions.push_back(std::move(cond));
            }
            // Only this layer's states are searched, so a transition cannot lead into another
            // layer. "Any" needs no state of that name.
            if (!layer.FindState(tr.to)) r.Fail(at + " goes to no state \"" + tr.to + "\"");
            if (tr.from != "Any" && !layer.FindState(tr.from)) r.Fail(at + " comes from no state \"" + tr.from + "\"");
            layer.transitions.push_back(std::move(tr));
        }
        if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState))
            r.Fail(where + ".defaultState names no state \"" + layer.defaultState + "\"");
        c->layers.push_back(std::move(layer));
    }
    if (!r.ok()) {
        Debug::LogError(r.error());
        return nullptr;
    }
    return c;
}

}  // namespace engine
