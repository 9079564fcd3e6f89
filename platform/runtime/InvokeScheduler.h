#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {

struct TimeState;

// Method-name timers (Invoke, InvokeRepeating) on scaled time. A timer whose owner is
// destroyed is dropped without a call. Like every timer it counts from the frame after the
// one it was made in: Invoke(0) from Update runs on the next frame, not this one.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : time_(time) {}

    void Add(Behaviour& owner, std::string_view method, float delay, float rate);
    void Cancel(const Behaviour& owner, std::string_view method);  // "" cancels all of the owner's
    bool IsInvoking(const Behaviour& owner, std::string_view method) const;
    void Run();

private:
    struct Timer {
        Ref<Behaviour> owner;
        std::string method;
        double due;
        double rate;  // <= 0: once
        uint64_t seq;
        int frame;  // made on this frame
    };
    const TimeState& time_;
    std::vector<Timer> timers_;
    struct Due {
        double due;
        uint64_t seq;
    };
    std::vector<Due> due_;  // this frame's due timers, kept for its room
    std::string firing_;    // the method being called, kept for its room
    uint64_t seq_ = 0;
};

}  // namespace engine
