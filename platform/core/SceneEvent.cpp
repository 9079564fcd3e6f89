/*
 * Carries out the calls that content binds to events. Each call resolves its target, picks one
 * argument and reaches the method by name, through SendMessage for a game object and through the
 * type registry for other targets. The records registered at the end expose the same fields to
 * content.
 */
#include "platform/core/SceneEvent.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void PersistentCall::Call(const Value& raised) const {
    Object* obj = target.get();
    if (!obj) {
        Debug::LogError("Event call " + method + ": its target is missing");
        return;
    }
    Value arg;
    switch (argument) {
        case Argument::Bool: arg = Value(boolArgument); break;
        case Argument::Int: arg = Value(intArgument); break;
        case Argument::Float: arg = Value(floatArgument); break;
        case Argument::String: arg = Value(stringArgument); break;
        case Argument::Object: arg = Value(objectArgument.get()); break;
        case Argument::Dynamic: arg = raised; break;
        case Argument::None: break;
    }
    // A game object returns from this branch, so the checks below apply only to targets looked up
    // in the registry.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        go->SendMessage(method, arg, true);
        return;
    }
    const TypeInfo* type = TypeRegistry::Current().TypeOf(*obj);
    // An unregistered type leaves m null just as an unknown method does, so past the next check
    // type is known to be non-null too.
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) {
        Debug::LogError("Event call: " + TypeRegistry::Current().NameOf(typeid(*obj)) + " has no method " + method, obj);
        return;
    }
    // None leaves arg empty, and so does Dynamic when the event is raised without a value.
    if (m->arity == 1 && arg.empty()) {
        Debug::LogError("Event call: " + type->name + "." + method + " needs an argument of type " + m->argTypeText, obj);
        return;
    }
    SceneGraph::Guard(obj, method.c_str(), [&] {
        if (!m->invoke(*obj, arg))
            Debug::LogError("Event call: " + type->name + "." + method + " cannot take that argument", obj);
    });
}

void RegisterSceneEventTypes(TypeRegistry& reg) {
    // These numbers repeat the enum's explicit values, so both lists have to change together.
    reg.Enum<PersistentCall::Argument>(
        "PersistentCall.Argument",
        {{"None", 0}, {"Bool", 1}, {"Int", 2}, {"Float", 3}, {"String", 4}, {"Object", 5}, {"Dynamic", 6}});
    reg.Record<PersistentCall>("PersistentCall")
        .Field("target", &PersistentCall::target)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument)
        .Field("boolArgument", &PersistentCall::boolArgument)
        .Field("intArgument", &PersistentCall::intArgument)
        .Field("floatArgument", &PersistentCall::floatArgument)
        .Field("stringArgument", &PersistentCall::stringArgument)
        .Field("objectArgument", &PersistentCall::objectArgument);
    // Each value type is its own template instantiation and needs its own record here.
    reg.Record<SceneEvent>("SceneEvent").Field("calls", &SceneEvent::calls);
    reg.Record<SceneEventOf<bool>>("SceneEvent<System.Boolean>").Field("calls", &SceneEventOf<bool>::calls);
    reg.Record<SceneEventOf<float>>("SceneEvent<System.Single>").Field("calls", &SceneEventOf<float>::calls);
    reg.Record<SceneEventOf<std::string>>("SceneEvent<System.String>").Field("calls", &SceneEventOf<std::string>::calls);
}

}  // namespace engine
