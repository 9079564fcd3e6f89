#pragma once

#include <filesystem>

namespace engine {

// A private copy of a preference file and its log in a temporary folder, removed with the
// object: for reading a file that cannot be opened in place (another process holds an
// exclusive lock on it, or its folder is read-only so SQLite cannot make its log there).
class PrefFileSnapshot {
public:
    explicit PrefFileSnapshot(const std::filesystem::path& file);
    ~PrefFileSnapshot();
    PrefFileSnapshot(const PrefFileSnapshot&) = delete;
    PrefFileSnapshot& operator=(const PrefFileSnapshot&) = delete;

    // The copy; empty when it could not be made.
    const std::filesystem::path& file() const { return copy_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path copy_;
};

}  // namespace engine
