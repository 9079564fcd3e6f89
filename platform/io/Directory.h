#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Folder operations. None throws: a failure logs one error line and returns false or an
// empty list.
class Directory {
public:
    static bool Exists(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // False, silently, when there is no folder; a non-empty folder needs `recursive`.
    static bool Delete(const std::string& path, bool recursive = false);

    // Full paths (Path::Combine of `path` and the name) of the files or sub-folders directly
    // inside `path` whose names match `pattern` ("*" any run, "?" one character, otherwise
    // exact and case-sensitive), in ascending UTF-16 ordinal order of the names.
    static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern = "*");
    static std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern = "*");
};

}  // namespace engine
