#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace engine {

// What a suspended routine waits for. Set by the awaitables below, read by the scheduler.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While, Operation, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::coroutine_handle<> child;
};

// A routine: a C++20 coroutine started on a behaviour (`StartCoroutine`) that runs until its
// first wait at once and resumes on later frames. It can await another routine, which then
// runs to completion first.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler, which destroys it.
    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await OtherRoutine();` waits until the other routine has finished.
    bool await_ready() const noexcept { return !handle_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        auto& wait = awaiting.promise().wait;
        wait = RoutineWait{};
        wait.kind = RoutineWait::Kind::Child;
        wait.child = Release();
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <class Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait{};
        fill(h.promise().wait);
    }
    void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter<Fill> MakeWait(Fill fill) { return {std::move(fill)}; }
}  // namespace detail

// Resumes on the next frame, after Update.
inline auto NextFrame() {
    return detail::MakeWait([](RoutineWait& w) { w.kind = RoutineWait::Kind::NextFrame; });
}
// Resumes once `seconds` of scaled time have passed (never at time scale 0).
inline auto WaitForSeconds(float seconds) {
    return detail::MakeWait([seconds](RoutineWait& w) {
        w.kind = RoutineWait::Kind::Seconds;
        w.seconds = seconds;
    });
}
// Resumes once `seconds` of real time have passed, whatever the time scale.
inline auto WaitForSecondsRealtime(float seconds) {
    return detail::MakeWait([seconds](RoutineWait& w) {
        w.kind = RoutineWait::Kind::SecondsRealtime;
        w.seconds = seconds;
    });
}
// Resumes at the end of this frame, after LateUpdate and drawing.
inline auto WaitForEndOfFrame() {
    return detail::MakeWait([](RoutineWait& w) { w.kind = RoutineWait::Kind::EndOfFrame; });
}
// Resumes after the next fixed step's physics.
inline auto WaitForFixedUpdate() {
    return detail::MakeWait([](RoutineWait& w) { w.kind = RoutineWait::Kind::FixedUpdate; });
}
// Resumes on the first frame (from the next one) on which `predicate` is true.
inline auto WaitUntil(std::function<bool()> predicate) {
    return detail::MakeWait([p = std::move(predicate)](RoutineWait& w) mutable {
        w.kind = RoutineWait::Kind::Until;
        w.predicate = std::move(p);
    });
}
// Resumes on the first frame (from the next one) on which `predicate` is false.
inline auto WaitWhile(std::function<bool()> predicate) {
    return detail::MakeWait([p = std::move(predicate)](RoutineWait& w) mutable {
        w.kind = RoutineWait::Kind::While;
        w.predicate = std::move(p);
    });
}
// Resumes on the first frame, after the one it was awaited in, on which the operation is done;
// an operation already done resumes it on the next frame, never within the same one.
inline auto WaitFor(std::shared_ptr<AsyncOperation> op) {
    return detail::MakeWait([op = std::move(op)](RoutineWait& w) mutable {
        w.kind = RoutineWait::Kind::Operation;
        w.operation = std::move(op);
    });
}

// Identifies a started routine for StopCoroutine. Empty when the routine finished at once.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

}  // namespace engine
