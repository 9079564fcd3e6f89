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
    enum class Argument { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Object = 5 };

    Ref<Object> target;
    std::string method;
    Argument argument = Argument::None;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;

    // Calls it; a missing target or method is an error line and calls nothing.
    void Call() const;
};

// An event that content can bind (its persistent calls, run first, in order) and code can
// listen to. The same listening and raising as Event<>.
class SceneEvent {
public:
    std::vector<PersistentCall> calls;

    SceneEvent() = default;
    // A copy (an instantiated object's event) keeps the bound calls, not code's listeners.
    SceneEvent(const SceneEvent& other) : calls(other.calls) {}
    SceneEvent& operator=(const SceneEvent& other) {
        calls = other.calls;
        return *this;
    }

    Connection AddListener(std::function<void()> fn) { return listeners_.AddListener(std::move(fn)); }
    Connection AddListener(const Object* owner, std::function<void()> fn) {
        return listeners_.AddListener(owner, std::move(fn));
    }
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t listenerCount() const { return listeners_.listenerCount(); }
    void Invoke() const;

private:
    Event<> listeners_;
};

// Registers PersistentCall and SceneEvent as records so content can set their fields.
void RegisterSceneEventTypes(TypeRegistry& registry);

}  // namespace engine
