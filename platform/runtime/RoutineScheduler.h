#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

struct TimeState;

// Runs routines: each started routine is a task with a stack of coroutine frames (a routine
// awaiting another runs the inner one on top). Waiting tasks sit in one bucket per kind of
// wait, timed ones in heaps, so a frame costs nothing for routines that are not due.
// A task whose owner is destroyed, deactivated or told to stop all its routines never
// resumes, and its coroutine frames are freed at once (StopAll); the small task record waits
// in its bucket until it comes due.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);

    void ResumeFrame();       // after Update: next frame, seconds, real seconds, predicates
    void ResumeFixed();       // after each fixed step's physics
    void ResumeEndOfFrame();  // after drawing

    size_t taskCount() const { return tasks_.size(); }

private:
    struct Task {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;  // identity only, for the index by owner
        uint32_t epoch = 0;
        std::vector<Routine::Handle> stack;
        RoutineWait wait;
        int frame = 0;  // frame on which the current wait began
        bool dead = false;
        bool running = false;
    };
    struct Timed {
        double due;
        uint64_t seq;
        Task* task;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using Heap = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

    void Run(Task& task);
    void Park(Task& task);
    bool Live(Task& task);
    void Kill(Task& task);
    void Erase(Task& task);
    void DrainHeap(Heap& heap, double now);
    void RunList(std::vector<Task*>& list, bool onlyOlderFrames);

    const TimeState& time_;
    std::unordered_map<uint64_t, std::unique_ptr<Task>> tasks_;
    std::unordered_map<const Behaviour*, std::vector<uint64_t>> byOwner_;
    std::vector<Task*> nextFrame_, endOfFrame_, fixed_, polled_;
    // Lists taken out of their slot while they run, kept with their room for the next run.
    std::vector<std::vector<Task*>> spare_;
    Heap scaled_, realtime_;
    uint64_t nextId_ = 1;
    uint64_t seq_ = 0;
};

}  // namespace engine
