/*
 * Appends event lines to a file that is opened and closed again on each call, with one mutex
 * guarding both the path and the write.
 */
#include "platform/sdk/AnalyticsEventLog.h"

#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/io/Directory.h"
#include "platform/io/Path.h"

namespace engine {

void AnalyticsEventLog::SetPath(std::string path) {
    std::string folder = Path::GetDirectoryName(path);
    if (!folder.empty() && !Directory::Exists(folder)) Directory::CreateDirectory(folder);
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
}

std::string AnalyticsEventLog::path() const {
    std::lock_guard lock(mutex_);
    return path_;
}

bool AnalyticsEventLog::Append(std::string_view line) {
    std::lock_guard lock(mutex_);
    if (path_.empty()) {
        if (!warnedNoPath_) Debug::LogWarning("Analytics: no events file is set, events are not recorded");
        // The flag is never cleared, so the warning appears once per log object, even if a path is
        // set and later emptied.
        warnedNoPath_ = true;
        return false;
    }
    std::FILE* file = std::fopen(path_.c_str(), "ab");
    if (!file) {
        Debug::LogError("Analytics: the events file cannot be opened for appending: " + path_);
        return false;
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF;
    // fclose stands first so that the file is closed even after a failed write; its result counts
    // because buffered bytes may reach the file only here.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) Debug::LogError("Analytics: an event could not be written to " + path_);
    return ok;
}

}  // namespace engine
