#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace game {

// The tools' way to read an entry as the kind a command works on: nothing, a destroyed
// object or an object of another kind stops the command with the engine's null-reference
// error, as reading through an empty reference does, instead of reading a wrong object.
template <class T, class From>
T& RequireAs(From* entry) {
    T* typed = dynamic_cast<T*>(entry);
    if (!typed || !engine::IsAlive(static_cast<const engine::Object*>(typed)))
        throw engine::NullReferenceError(std::string("expected a live ") + typeid(T).name());
    return *typed;
}

}  // namespace game
