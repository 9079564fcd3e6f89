/*
 * Runs coroutines for behaviours across frames. Start makes a task and runs it to its first wait;
 * Run resumes the innermost routine until the task waits, ends or fails, and Park files it in the
 * queue for its kind of wait. The Resume methods later take tasks out of these queues and run them
 * again. The queues hold raw pointers to tasks owned by tasks_, so stopping a waiting task marks
 * it dead and frees its frames, but the task itself is erased only when its queue reaches it.
 */
#include "platform/runtime/RoutineScheduler.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
// In seconds. The float 0.1 is about 0.1000000015, so a clock standing at 0.1 after six frames
// would just miss it; this margin covers the gap.
constexpr double kDueSlack = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, task] : tasks_)
        for (auto h : task->stack) h.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // Release passes the coroutine frame from the Routine to the task, which has to destroy it
    // from now on.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = Ref<Behaviour>(&owner);
    // The raw address stays usable as a key after the owner is gone, so Erase can still find the
    // byOwner_ entry.
    task->ownerKey = &owner;
    task->epoch = owner.routineEpoch();
    task->stack.push_back(h);
    Task& t = *task;
    tasks_.emplace(t.id, std::move(task));
    byOwner_[&owner].push_back(t.id);
    // Copied because Run may erase the task: a routine that ends without waiting is gone by the
    // next line, and the caller gets an empty handle.
    uint64_t id = t.id;
    Run(t);  // the first part runs inside StartCoroutine
    return tasks_.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it != tasks_.end()) Kill(*it->second);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // Taken out first, since Kill destroys frames and destructors in them may call back into the
    // scheduler; each id is looked up again for the same reason.
    const std::vector<uint64_t> ids = std::move(it->second);
    byOwner_.erase(it);
    for (uint64_t id : ids)
        if (auto t = tasks_.find(id); t != tasks_.end()) Kill(*t->second);
}

// A changed owner epoch ends the routine just as a stop or a lost owner does, without the
// scheduler being told.
bool RoutineScheduler::Live(Task& task) {
    return !task.dead && task.owner && task.owner->routineEpoch() == task.epoch;
}

void RoutineScheduler::Kill(Task& task) {
    task.dead = true;
    if (task.running) return;  // its frames are destroyed once the running part returns
    // Emptied before the frames go, so a nested Stop from a destructor finds nothing to destroy
    // twice.
    auto stack = std::move(task.stack);
    task.stack.clear();
    task.wait = {};  // a predicate's captures, an awaited operation
    for (auto h : stack) h.destroy();
}

// The task must already be out of its queue, and the reference is dead once this returns.
void RoutineScheduler::Erase(Task& task) {
    for (auto h : task.stack) h.destroy();
    task.stack.clear();
    if (auto it = byOwner_.find(task.ownerKey); it != byOwner_.end()) {
        std::erase(it->second, task.id);
        if (it->second.empty()) byOwner_.erase(it);
    }
    tasks_.erase(task.id);
}

void RoutineScheduler::Run(Task& task) {
    task.running = true;
    while (true) {
        // The back is the innermost routine: if A awaits B, the stack goes [A], [A, B], then [A]
        // again when B ends.
        Routine::Handle h = task.stack.back();
        h.resume();
        auto& promise = h.promise();
        // Stopped during its own run; Erase below frees the frames that Kill had to leave.
        if (task.dead) break;
        // An exception ends the whole task: it is logged and not passed on to the awaiting
        // routine.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Routine failed: ") + e.what(), task.owner.get());
            } catch (...) {
                Debug::LogError("Routine failed with an unknown exception", task.owner.get());
            }
            task.dead = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            task.stack.pop_back();
            if (task.stack.empty()) {
                task.dead = true;
                break;
            }
            continue;  // the awaiting routine goes on at once
        }
        if (promise.wait.kind == RoutineWait::Kind::Child) {
            auto child = Routine::Handle::from_address(promise.wait.child.address());
            // The task's stack owns the child frame now, so the promise lets go of it.
            promise.wait.child = {};
            task.stack.push_back(child);
            continue;  // the awaited routine starts at once
        }
        task.wait = std::move(promise.wait);
        task.running = false;
        Park(task);
        return;
    }
    task.running = false;
    Erase(task);
}

void RoutineScheduler::Park(Task& task) {
    // Lets ResumeFrame hold back waits that began in the current frame.
    task.frame = time_.frameCount;
    switch (task.wait.kind) {
        case RoutineWait::Kind::NextFrame: nextFrame_.push_back(&task); break;
        case RoutineWait::Kind::Seconds: scaled_.push({time_.time + task.wait.seconds, seq_++, &task}); break;
        case RoutineWait::Kind::SecondsRealtime:
            realtime_.push({time_.realtime + task.wait.seconds, seq_++, &task});
            break;
        case RoutineWait::Kind::EndOfFrame: endOfFrame_.push_back(&task); break;
        case RoutineWait::Kind::FixedUpdate: fixed_.push_back(&task); break;
        default: polled_.push_back(&task); break;
    }
}

void RoutineScheduler::RunList(std::vector<Task*>& list, bool onlyOlderFrames) {
    if (list.empty()) return;
    std::vector<Task*> batch;
    if (!spare_.empty()) {
        batch = std::move(spare_.back());
        spare_.pop_back();
    }
    // Routines that wait again while the batch runs land in the emptied list, so they are left for
    // the next call.
    batch.swap(list);
    for (Task* t : batch) {
        if (!Live(*t)) {
            Erase(*t);
        } else if (onlyOlderFrames && t->frame >= time_.frameCount) {
            // A task parked in frame 10 goes back while the count is 10 and runs when it is 11.
            list.push_back(t);
        } else {
            Run(*t);
        }
    }
    batch.clear();
    spare_.push_back(std::move(batch));
}

void RoutineScheduler::DrainHeap(Heap& heap, double now) {
    // Seconds are given as floats: a wait of 0.1 s is due after six 1/60 s frames, not seven.
    now += kDueSlack;
    std::vector<Task*> due;
    std::vector<Timed> later;
    while (!heap.empty() && heap.top().due <= now) {
        Timed t = heap.top();
        heap.pop();
        if (t.task->frame >= time_.frameCount && Live(*t.task)) later.push_back(t);  // waits at least a frame
        else due.push_back(t.task);
    }
    // Put back only after the loop; pushed inside it, they would come to the top again and the
    // loop would not end.
    for (const Timed& t : later) heap.push(t);
    for (Task* t : due) {
        if (Live(*t)) Run(*t);
        else Erase(*t);
    }
}

void RoutineScheduler::ResumeFrame() {
    RunList(nextFrame_, true);
    DrainHeap(scaled_, time_.time);
    DrainHeap(realtime_, time_.realtime);
    if (polled_.empty()) return;
    auto batch = std::move(polled_);
    polled_.clear();
    for (Task* t : batch) {
        if (!Live(*t)) {
            Erase(*t);
            continue;
        }
        if (t->frame >= time_.frameCount) {
            polled_.push_back(t);
            continue;
        }
        bool ready = false;
        try {
            // A missing predicate or operation counts as ready, so the routine goes on instead of
            // waiting forever.
            switch (t->wait.kind) {
                case RoutineWait::Kind::Until: ready = !t->wait.predicate || t->wait.predicate(); break;
                case RoutineWait::Kind::While: ready = !t->wait.predicate || !t->wait.predicate(); break;
                default: ready = !t->wait.operation || t->wait.operation->isDone(); break;
            }
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine wait condition failed: ") + e.what(), t->owner.get());
            Erase(*t);
            continue;
        }
        if (ready) Run(*t);
        else polled_.push_back(t);
    }
}

// No frame check: when several fixed steps fall in one frame, a wait begun in one step ends at the
// next.
void RoutineScheduler::ResumeFixed() { RunList(fixed_, false); }

// A wait begun earlier in the frame can end in that same frame; one begun during this call is left
// for the next.
void RoutineScheduler::ResumeEndOfFrame() { RunList(endOfFrame_, false); }

}  // namespace engine
