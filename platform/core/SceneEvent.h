#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace engine {

class TypeRegistry;

// One call that content binds to an event: a registered method of the target component (or,
// for a game object target, of every component of it that has the method), with the argument
// of the given kind when the method takes one.
struct PersistentCall {
    // Dynamic passes the value the event is raised with (a toggle's state, a slider's value).
    enum class Argument { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Object = 5, Dynamic = 6 };

    Ref<Object> target;
    std::string method;
    Argument argument = Argument::None;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;

    // Calls it (`raised` is the event's own value, for Dynamic); a missing target or method
    // is an error line and calls nothing.
    void Call(const Value& raised = {}) const;
};

// An event that content can bind (its persistent calls, run first, in order) and code can
// listen to, with the same listening and raising as Event<Args...>. An event raised with a
// value (SceneEventOf<bool>) hands it to calls bound with the Dynamic argument.
template <class... Args>
class SceneEventOf {
public:
    static_assert(sizeof...(Args) <= 1, "scene events carry no value or one");
    std::vector<PersistentCall> calls;

    SceneEventOf() = default;
    // A copy (an instantiated object's event) keeps the bound calls, not code's listeners.
    SceneEventOf(const SceneEventOf& other) : calls(other.calls) {}
    SceneEventOf& operator=(const SceneEventOf& other) {
        calls = other.calls;
        return *this;
    }

    Connection AddListener(std::function<void(Args...)> fn) { return listeners_.AddListener(std::move(fn)); }
    Connection AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return listeners_.AddListener(owner, std::move(fn));
    }
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t listenerCount() const { return listeners_.listenerCount(); }

    void Invoke(Args... args) const {
        // Copied first: a call may change the bindings of the event it belongs to.
        auto bound = calls;
        Value raised;
        if constexpr (sizeof...(Args) == 1) raised = Value(args...);
        for (const auto& c : bound) c.Call(raised);
        listeners_.Invoke(args...);
    }

private:
    Event<Args...> listeners_;
};

using SceneEvent = SceneEventOf<>;

// Registers PersistentCall and the scene events (none, bool, float, string value) as records
// so content can set their fields.
void RegisterSceneEventTypes(TypeRegistry& registry);

}  // namespace engine
