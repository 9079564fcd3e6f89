#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/DateTime.h"

namespace engine {

// Whole-file operations. None throws: a failure logs one error line naming the operation
// and the path, and the call returns false, nullopt or MinValue().
class File {
public:
    static bool Exists(const std::string& path);  // a regular file (not a folder)
    // False, silently, when there is nothing to delete.
    static bool Delete(const std::string& path);

    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    // Creates or replaces the file; never creates its folder.
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    // UTF-8; a leading byte-order mark is dropped on reading and never written.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static bool WriteAllText(const std::string& path, std::string_view text);

    static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);
    static bool Move(const std::string& from, const std::string& to, bool overwrite = false);

    // Times as local readings of the clock (Clock); a UTC value may be given to the setters.
    static DateTime GetLastWriteTime(const std::string& path);
    static DateTime GetLastAccessTime(const std::string& path);
    static bool SetLastWriteTime(const std::string& path, const DateTime& time);
    static bool SetLastAccessTime(const std::string& path, const DateTime& time);
};

}  // namespace engine
