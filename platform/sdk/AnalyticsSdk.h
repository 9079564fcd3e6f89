#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/sdk/AnalyticsEventLog.h"
#include "platform/sdk/AnalyticsSettings.h"
#include "platform/sdk/DeferredQueue.h"
#include "platform/sdk/DependencyCheck.h"

namespace engine {

// The analytics SDK: an asynchronous dependency check, configuration, and events appended
// as JSON lines to a file in the persistent data folder, so a tester can read what the game
// reported.
//
// Threads: Current(), Configure() and CheckDependenciesAsync() are for the main thread. Every
// other call may come from any thread (the check's continuation configures the SDK from its
// worker); they share one lock, and the events file has its own. The main-thread hand-off
// of a check runs in this system's update phase. The user id is kept, never logged or
// written to the events file.
class AnalyticsSdk final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Services; }
    static AnalyticsSdk& Current();

    AnalyticsSdk();
    // Stops a check still in progress (its continuations never run) and joins its worker.
    ~AnalyticsSdk() override;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    // Also resets data collection to the settings' default.
    void Configure(AnalyticsSettings settings);

    // Starts the check on a worker thread. After the configured time it completes with the
    // configured status: `onWorker` runs on that worker thread, then any main-thread
    // continuations are handed over.
    std::shared_ptr<DependencyCheck> CheckDependenciesAsync(DependencyCheck::Continuation onWorker = {});

    void SetDataCollectionEnabled(bool enabled);
    bool dataCollectionEnabled() const;
    void SetUserProperty(std::string_view name, std::string_view value);
    std::optional<std::string> GetUserProperty(std::string_view name) const;
    void SetUserId(std::string_view id);
    bool hasUserId() const;
    void SetMinimumSessionDuration(double seconds);
    double minimumSessionDuration() const;
    void SetSessionTimeout(double seconds);
    double sessionTimeout() const;

    // Dropped while data collection is off; an empty name is dropped with an error line.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue);

    // The events file, normally Path::Combine(persistent data folder, settings.eventsFile).
    void SetEventsFile(std::string path) { eventLog_.SetPath(std::move(path)); }
    std::string eventsFile() const { return eventLog_.path(); }

    void OnAfterUpdate() override;

private:
    void Record(std::string_view name, const std::string* parameterName, int64_t parameterValue);
    void RunCheck(std::shared_ptr<DependencyCheck> check, DependencyStatus result, int milliseconds,
                  DependencyCheck::Continuation onWorker);

    mutable std::mutex mutex_;  // guards the configuration below
    AnalyticsSettings settings_;
    bool dataCollection_ = true;
    std::map<std::string, std::string, std::less<>> userProperties_;
    std::string userId_;
    double minimumSessionSeconds_ = 10.0;
    double sessionTimeoutSeconds_ = 1800.0;

    AnalyticsEventLog eventLog_;
    std::shared_ptr<DeferredQueue> mainThread_ = std::make_shared<DeferredQueue>();

    std::mutex workersMutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
