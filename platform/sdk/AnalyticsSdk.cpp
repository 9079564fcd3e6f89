/*
 * Runs dependency checks on worker threads, keeps the analytics configuration under a lock, and
 * turns logged events into JSON lines. A check waits on a worker, completes there, and leaves
 * main-thread work in a queue that OnAfterUpdate drains. Events pass through Record, which tests
 * the name and the collection switch before the event log writes the line. Configuration and
 * worker bookkeeping have separate mutexes, and no method here holds both at once.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/io/Clock.h"
#include "platform/runtime/Engine.h"

namespace engine {

AnalyticsSdk& AnalyticsSdk::Current() { return Engine::Current().AddSystem<AnalyticsSdk>(); }

AnalyticsSdk::AnalyticsSdk() = default;

AnalyticsSdk::~AnalyticsSdk() {
    {
        // Setting the flag under the lock keeps a worker from testing it, missing the notification
        // and then sleeping out its full time.
        std::lock_guard lock(workersMutex_);
        stopping_ = true;
    }
    stopCv_.notify_all();
    for (;;) {
        std::thread worker;
        {
            std::lock_guard lock(workersMutex_);
            if (workers_.empty()) break;
            worker = std::move(workers_.back());
            workers_.pop_back();
        }
        // The join happens with the lock released, because a worker must retake workersMutex_ to
        // leave its wait; holding it here would deadlock.
        if (worker.joinable()) worker.join();
    }
}

void AnalyticsSdk::Configure(AnalyticsSettings settings) {
    std::lock_guard lock(mutex_);
    // Read before the move below, which leaves `settings` in a moved-from state.
    dataCollection_ = settings.dataCollectionEnabledByDefault;
    settings_ = std::move(settings);
}

std::shared_ptr<DependencyCheck> AnalyticsSdk::CheckDependenciesAsync(DependencyCheck::Continuation onWorker) {
    // The frame number is read here, on the calling thread, so the worker never touches the
    // engine's time. A check started on frame 40 is given 41.
    auto check = std::make_shared<DependencyCheck>(mainThread_, Engine::Current().time().frameCount + 1);
    DependencyStatus result;
    int milliseconds;
    {
        std::lock_guard lock(mutex_);
        // The status and delay are copied now, so a later Configure does not alter a check already
        // running.
        result = settings_.dependencyStatus;
        milliseconds = settings_.checkMilliseconds;
    }
    std::lock_guard lock(workersMutex_);
    // During shutdown no thread is started, and the returned check is never completed by a worker.
    if (stopping_) return check;
    workers_.emplace_back(&AnalyticsSdk::RunCheck, this, check, result, milliseconds, std::move(onWorker));
    return check;
}

void AnalyticsSdk::RunCheck(std::shared_ptr<DependencyCheck> check, DependencyStatus result, int milliseconds,
                            DependencyCheck::Continuation onWorker) {
    {
        std::unique_lock lock(workersMutex_);
        // The wait returns true when stopping and false when the time runs out. With 200 ms, a
        // spurious wake at 50 ms tests the flag and goes on waiting for the remaining 150.
        if (stopCv_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; })) return;
    }
    // Called with no lock held, so the continuation can call back into the SDK's locking methods.
    check->Complete(result, onWorker);
}

void AnalyticsSdk::OnAfterUpdate() {
    const TimeState& t = Engine::Current().time();
    mainThread_->RunDue(t.frameCount, t.realtime);
}

void AnalyticsSdk::SetDataCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    dataCollection_ = enabled;
}

bool AnalyticsSdk::dataCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return dataCollection_;
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (name.empty()) {
        Debug::LogError("Analytics: a user property needs a name; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    userProperties_.insert_or_assign(std::string(name), std::string(value));
}

std::optional<std::string> AnalyticsSdk::GetUserProperty(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = userProperties_.find(name);
    if (it == userProperties_.end()) return std::nullopt;
    // Returns a copy made under the lock, so another thread may replace the property afterwards
    // without affecting the caller.
    return it->second;
}

void AnalyticsSdk::SetUserId(std::string_view id) {
    std::lock_guard lock(mutex_);
    userId_ = std::string(id);
}

bool AnalyticsSdk::hasUserId() const {
    std::lock_guard lock(mutex_);
    return !userId_.empty();
}

void AnalyticsSdk::SetMinimumSessionDuration(double seconds) {
    // NaN compares false with everything, so the range test alone would let it through. Zero is
    // accepted here but refused as a session time-out.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Debug::LogError("Analytics: the minimum session duration must be zero or more seconds; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    minimumSessionSeconds_ = seconds;
}

double AnalyticsSdk::minimumSessionDuration() const {
    std::lock_guard lock(mutex_);
    return minimumSessionSeconds_;
}

void AnalyticsSdk::SetSessionTimeout(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Debug::LogError("Analytics: the session time-out must be a positive number of seconds; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    sessionTimeoutSeconds_ = seconds;
}

double AnalyticsSdk::sessionTimeout() const {
    std::lock_guard lock(mutex_);
    return sessionTimeoutSeconds_;
}

void AnalyticsSdk::LogEvent(std::string_view name) { Record(name, nullptr, 0); }

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    std::string parameter(parameterName);
    Record(name, &parameter, parameterValue);
}

// A null `parameterName` means an event without a parameter; an empty one still writes both
// fields. The name is tested before the collection switch, so an unnamed event is reported even
// while collection is off.
void AnalyticsSdk::Record(std::string_view name, const std::string* parameterName, int64_t parameterValue) {
    if (name.empty()) {
        Debug::LogError("Analytics: an event needs a name; dropped");
        return;
    }
    if (!dataCollectionEnabled()) return;
    // Ordered JSON keeps the fields as inserted: logging "level_up" with "level" and 7 gives time,
    // name, parameter, value. Line breaks inside a name are escaped by dump, so one event stays on
    // one line.
    nlohmann::ordered_json line;
    line["time"] = Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    line["name"] = std::string(name);
    if (parameterName) {
        line["parameter"] = *parameterName;
        line["value"] = parameterValue;
    }
    // Names come from the game and may hold any bytes; replace what is not UTF-8 rather than throw.
    eventLog_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace engine
