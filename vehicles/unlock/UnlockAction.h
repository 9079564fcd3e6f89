#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace game {

// A one-shot callback that remembers whose method it calls, so the unlock diagnostics can say
// who will be answered. Made from a bare lambda it has no target and no method name.
template <class... Args>
struct UnlockAction {
    engine::Ref<engine::Object> target;
    std::string method;
    std::function<void(Args...)> call;

    UnlockAction() = default;
    UnlockAction(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, UnlockAction> &&
                 std::is_constructible_v<std::function<void(Args...)>, F>)
    UnlockAction(F&& f) : call(std::forward<F>(f)) {}
    UnlockAction(const engine::Object* owner, std::string methodName, std::function<void(Args...)> f)
        : target(const_cast<engine::Object*>(owner)), method(std::move(methodName)), call(std::move(f)) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const { call(args...); }
};

}  // namespace game
