/*
 * Splits and joins paths purely as text, by finding the last slash and the last dot. The two
 * helpers settle where the file name and its extension begin, and the public methods cut at those
 * positions.
 */
#include "platform/io/Path.h"

namespace engine {
namespace {

size_t NameStart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Index of the extension's dot within `path`, or npos.
size_t ExtensionDot(std::string_view path) {
    const size_t start = NameStart(path);
    const size_t dot = path.rfind('.');
    // A dot before the name belongs to a folder: in "a.b/c" the name starts at 4 and the dot is at
    // 1, so there is no extension. In ".cfg" both are 0, so the whole name is the extension.
    return dot == std::string_view::npos || dot < start ? std::string_view::npos : dot;
}

}  // namespace

std::string Path::Combine(std::string_view a, std::string_view b) {
    if (a.empty() || (!b.empty() && b.front() == '/')) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    if (out.back() != '/') out.push_back('/');
    out.append(b);
    return out;
}

std::string Path::Combine(std::string_view a, std::string_view b, std::string_view c) {
    // An absolute c discards a and b.
    return Combine(Combine(a, b), c);
}

std::string Path::GetFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    const size_t start = NameStart(path);
    const size_t dot = ExtensionDot(path);
    return std::string(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
}

std::string Path::GetExtension(std::string_view path) {
    const size_t dot = ExtensionDot(path);
    if (dot == std::string_view::npos || dot + 1 == path.size()) return {};
    return std::string(path.substr(dot));
}

std::string Path::GetDirectoryName(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // "/a" gives "/", while "/" itself has no parent and gives "".
    if (slash == 0) return path.size() > 1 ? "/" : "";
    return std::string(path.substr(0, slash));
}

std::string Path::ChangeExtension(std::string_view path, std::string_view extension) {
    // Without a dot the npos length keeps the whole path.
    std::string out(path.substr(0, ExtensionDot(path)));
    if (extension.empty()) return out;
    if (extension.front() != '.') out.push_back('.');
    out.append(extension);
    return out;
}

}  // namespace engine
