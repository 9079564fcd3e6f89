/*
 * Creates, deletes and lists folders through std::filesystem, using its error-code overloads so
 * that failures become log lines. Both listing methods go through List, which filters entries by
 * type and pattern, sorts the bare names and only then prefixes the folder. No state is kept
 * between calls, so another process may change a folder between a check and the step that follows
 * it.
 */
#include "platform/io/Directory.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/io/Path.h"
#include "platform/io/Utf.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

void Fail(const char* operation, const std::string& path, const std::string& reason) {
    Debug::LogError(std::string("Directory.") + operation + ": " + path + ": " + reason);
}

// Wildcard match with one remembered "*" to back off to: linear for the patterns in use.
bool Matches(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Lets the star match nothing at first and notes where to resume.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Backs off by giving the latest star one more character. For "a.b.c" against "*.c",
            // the dot after "a" fits but "b" is not "c", so the star grows until it covers "a.b".
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

enum class Kind { Files, Directories };

std::vector<std::string> List(const char* operation, const std::string& path, std::string_view pattern, Kind kind) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        Fail(operation, path, "no such folder");
        return {};
    }
    fs::directory_iterator it(path, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is skipped without
        // ending the loop.
        std::error_code typeError;
        const bool wanted = kind == Kind::Files ? it->is_regular_file(typeError) : it->is_directory(typeError);
        if (!wanted || typeError) continue;
        std::string name = it->path().filename().string();
        if (Matches(name, pattern)) names.push_back(std::move(name));
    }
    // An error part-way discards the names found so far; a caller does not get a partial list.
    if (ec) {
        Fail(operation, path, ec.message());
        return {};
    }
    // The iterator's order is unspecified, so sorting is what makes results repeatable.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Utf::CompareOrdinalUtf16(a, b) < 0; });
    for (std::string& name : names) name = Path::Combine(path, name);
    return names;
}

}  // namespace

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Directory::CreateDirectory(const std::string& path) {
    if (path.empty()) {
        Fail("CreateDirectory", path, "empty path");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // The return value of create_directories is not used, because it is also false when the folder
    // was already there. Exists settles the outcome.
    if (ec || !Exists(path)) {
        Fail("CreateDirectory", path, ec ? ec.message() : "a file of that name is in the way");
        return false;
    }
    return true;
}

bool Directory::Delete(const std::string& path, bool recursive) {
    if (!Exists(path)) return false;
    std::error_code ec;
    if (recursive) {
        // Contents go one by one, so after a failure part of the folder may already be gone.
        fs::remove_all(path, ec);
    } else if (!fs::is_empty(path, ec)) {
        Fail("Delete", path, "the folder is not empty; pass recursive to delete its contents");
        return false;
    } else {
        fs::remove(path, ec);
    }
    if (ec) {
        Fail("Delete", path, ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Directory::GetFiles(const std::string& path, std::string_view pattern) {
    return List("GetFiles", path, pattern, Kind::Files);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path, std::string_view pattern) {
    return List("GetDirectories", path, pattern, Kind::Directories);
}

}  // namespace engine
