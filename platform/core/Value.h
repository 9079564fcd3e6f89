/*
 * Stores one argument in a variant and hands it back as whatever parameter type the receiving
 * method has. The constructors sort the input, so To has few alternatives to test. To picks its
 * branch at compile time from the requested type, then checks at run time what is held. A failed
 * conversion returns false and leaves `out` untouched.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/Object.h"

namespace engine {

// The argument of a message sent by method name (SendMessage, Invoke, notifications, event
// bindings in content). Numbers convert between each other; anything else travels as std::any.
class Value {
public:
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(static_cast<int64_t>(v)) {}
    Value(int64_t v) : v_(v) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(double v) : v_(v) {}
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a built-in conversion and std::string is not.
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Object* v) : v_(v) {}
    // Value itself is excluded because this forwarding overload would otherwise beat the copy
    // constructor for a non-const Value and wrap it in std::any.
    template <class T, class = std::enable_if_t<!std::is_arithmetic_v<std::decay_t<T>> &&
                                               !std::is_convertible_v<T, std::string> &&
                                               !std::is_convertible_v<T, Object*> &&
                                               !std::is_same_v<std::decay_t<T>, Value>>>
    Value(T&& other) : v_(std::any(std::forward<T>(other))) {}

    bool empty() const { return std::holds_alternative<std::monostate>(v_); }

    // Converts to the parameter type of a method; false when the value cannot be that type.
    template <class A>
    bool To(A& out) const {
        using D = std::decay_t<A>;
        // Tested before the arithmetic branch, which would also match bool. Integers convert (2
        // gives true), but a stored double is refused.
        if constexpr (std::is_same_v<D, bool>) {
            if (auto* b = std::get_if<bool>(&v_)) return out = *b, true;
            if (auto* i = std::get_if<int64_t>(&v_)) return out = *i != 0, true;
            return false;
        } else if constexpr (std::is_arithmetic_v<D>) {
            if (auto* i = std::get_if<int64_t>(&v_)) return out = static_cast<D>(*i), true;
            // The cast truncates towards zero: 2.9 read as int gives 2. The number must fit the
            // target type.
            if (auto* d = std::get_if<double>(&v_)) return out = static_cast<D>(*d), true;
            if (auto* b = std::get_if<bool>(&v_)) return out = static_cast<D>(*b), true;
            return false;
        } else if constexpr (std::is_same_v<D, std::string>) {
            if (auto* s = std::get_if<std::string>(&v_)) return out = *s, true;
            return false;
        } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
            if (auto* o = std::get_if<Object*>(&v_)) {
                // Null converts to every Object pointer type. It is handled first because a null
                // result from dynamic_cast below means the wrong class.
                if (!*o) return out = nullptr, true;
                auto* cast = dynamic_cast<D>(*o);
                return cast ? (out = cast, true) : false;
            }
            return false;
        } else {
            if (auto* a = std::get_if<std::any>(&v_)) {
                // Matches the exact stored type, with no implicit conversions: a stored Vector2
                // cannot be read as a Vector3.
                if (auto* p = std::any_cast<D>(a)) return out = *p, true;
            }
            return false;
        }
    }

private:
    // The Object* is a plain pointer, so a Value does not keep its object alive.
    std::variant<std::monostate, bool, int64_t, double, std::string, Object*, std::any> v_;
};

}  // namespace engine
