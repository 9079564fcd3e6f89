#include "platform/runtime/InvokeScheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

// Delays are floats: 0.1 s is due after six 1/60 s frames, not seven.
constexpr double kDueSlack = 1e-5;

const MethodInfo* FindMethod(const Behaviour& owner, std::string_view method) {
    const TypeInfo* t = TypeRegistry::Current().TypeOf(owner);
    return t ? t->FindMethod(method) : nullptr;
}

}  // namespace

void InvokeScheduler::Add(Behaviour& owner, std::string_view method, float delay, float rate) {
    const MethodInfo* m = FindMethod(owner, method);
    if (!m || m->arity != 0) {
        Debug::LogError("Invoke: " + TypeRegistry::Current().NameOf(typeid(owner)) + "." + std::string(method) +
                            " is not a registered method without arguments",
                        &owner);
        return;
    }
    if (!std::isfinite(delay)) delay = 0.0f;
    double r = std::isfinite(rate) ? rate : -1.0;
    timers_.push_back({Ref<Behaviour>(&owner), std::string(method), time_.time + std::max(0.0f, delay), r, seq_++,
                       time_.frameCount});
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view method) {
    std::erase_if(timers_, [&](const Timer& t) {
        return t.owner.get() == &owner && (method.empty() || t.method == method);
    });
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view method) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.owner.get() == &owner && (method.empty() || t.method == method);
    });
}

void InvokeScheduler::Run() {
    if (timers_.empty()) return;
    std::erase_if(timers_, [](const Timer& t) { return !t.owner; });
    // Due timers fire in due order; a callback may add or cancel timers, so each one is
    // looked up again before firing, and its name is taken out first.
    std::vector<Due>& due = due_;
    due.clear();
    for (const Timer& t : timers_)
        if (t.due <= time_.time + kDueSlack && t.frame < time_.frameCount) due.push_back({t.due, t.seq});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const Due& d : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.seq == d.seq; });
        if (it == timers_.end()) continue;  // cancelled by an earlier callback
        Behaviour* owner = it->owner.get();
        firing_.assign(it->method);
        if (it->rate > 0.0) {
            it->due += it->rate;
            if (it->due <= time_.time) it->due = time_.time + it->rate;  // never fire twice in a frame
        } else {
            timers_.erase(it);
        }
        if (!owner) continue;
        if (const MethodInfo* m = FindMethod(*owner, firing_))
            SceneGraph::Guard(owner, firing_.c_str(), [&] { m->invoke(*owner, Value()); });
    }
}

}  // namespace engine
