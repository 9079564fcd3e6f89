#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// The file the analytics SDK reports to: one JSON object per line, appended whole under a
// lock, so events logged from several threads never interleave. Each line is flushed at
// once, so a tester can read the file while the game runs.
class AnalyticsEventLog {
public:
    // Creates the file's folder when needed. An empty path stops recording.
    void SetPath(std::string path);
    std::string path() const;

    // Appends `line` and a line break; false, with an error line, when the file cannot be written.
    bool Append(std::string_view line);

private:
    mutable std::mutex mutex_;
    std::string path_;
    bool warnedNoPath_ = false;
};

}  // namespace engine
