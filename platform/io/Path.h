#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text operations on paths; nothing here touches the disk. The separator is "/", the
// host's; a backslash is an ordinary character of a name.
class Path {
public:
    // `b` alone when it is absolute or `a` is empty; otherwise joined by one "/".
    static std::string Combine(std::string_view a, std::string_view b);
    static std::string Combine(std::string_view a, std::string_view b, std::string_view c);
    // The text after the last separator (the whole path when there is none).
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // From the last "." of the file name on, dot included; "" without one or for a trailing dot.
    static std::string GetExtension(std::string_view path);
    // The text before the last separator: "" for a bare name, "/" for a file at the root.
    static std::string GetDirectoryName(std::string_view path);
    // Replaces (or adds) the extension; `extension` may start with "." or not; "" removes it.
    static std::string ChangeExtension(std::string_view path, std::string_view extension);
};

}  // namespace engine
