#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // name of the context object, empty when none was given
};

// The engine's log. Thread-safe: workers (HTTP, the analytics check) may log too.
// Lines go to stderr unless a LogCapture is active, which takes them instead; tests use
// that to assert expected errors without printing them.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);
};

// While alive, every log line is recorded here (and not printed, unless `echo` is set).
// Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    // True when some line of that type contains `fragment`.
    bool Contains(std::string_view fragment, LogType type) const;
    bool Contains(std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogEntry entry);

    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    bool echo_;
    LogCapture* previous_;
};

}  // namespace engine
