#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

// Thrown by `->` and `*` on an empty Ref: the defined failure of touching a destroyed or
// missing object, where a raw pointer would be undefined behaviour.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The way a component holds another object or component. It reads as empty once its target
// is destroyed. T may be an interface implemented by components (then it must be
// polymorphic so the Ref can find the object behind it).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), handle_(other.handle_) {}

    T* get() const { return handle_ && handle_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        handle_.reset();
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            handle_ = static_cast<const Object*>(target)->handle();
        } else {
            const auto* obj = dynamic_cast<const Object*>(target);
            if (obj) handle_ = obj->handle();
            else ptr_ = nullptr;  // not an engine object: cannot be tracked, so hold nothing
        }
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        T* p = get();
        if (!p) throw NullReferenceError("The object of type reference has been destroyed or was never assigned");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectHandle> handle_;
};

// True when `obj` is set and alive: the engine's notion of "not nothing" for raw pointers.
inline bool IsAlive(const Object* obj) { return obj && obj->alive(); }

}  // namespace engine
