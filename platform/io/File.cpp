/*
 * Reads, writes, copies, moves and deletes files, and gets or sets their times, logging a failure
 * and reporting it in the return value. Text methods are thin layers over the byte methods, and
 * Move falls back on Copy and Delete. File times pass through Clock: they are read as UTC and
 * returned as local, and converted back to UTC when set. With a fixed clock, its fixed offset
 * therefore applies to file times too.
 */
#include "platform/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/io/Clock.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

void Fail(const char* operation, const std::string& path, const std::string& reason) {
    Debug::LogError(std::string("File.") + operation + ": " + path + ": " + reason);
}

// unique_ptr does not call its deleter for a null pointer, so a failed fopen needs no special
// case.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

enum class Which { Write, Access };

DateTime GetTime(const char* operation, const std::string& path, Which which) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        Fail(operation, path, std::strerror(errno));
        // The minimum value marks a failure, so callers can compare against DateTime::MinValue().
        return DateTime::MinValue();
    }
    const timespec& t = which == Which::Write ? st.st_mtim : st.st_atim;
    // tv_nsec counts forward from tv_sec even before 1970: half a second before the epoch is -1 s
    // plus 500,000,000 ns, which gives -500 ms.
    const int64_t ms = int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
    return Clock::ToLocal(DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc));
}

bool SetTime(const char* operation, const std::string& path, const DateTime& time, Which which) {
    const int64_t ms = Clock::ToUtc(time).ToUnixMilliseconds();
    timespec ts{};
    // Rounds down so that the nanoseconds stay in 0..999,999,999, as utimensat requires. For -1 ms
    // this gives second -1 and 999,000,000 ns.
    ts.tv_sec = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    ts.tv_nsec = static_cast<long>((ms - int64_t{ts.tv_sec} * 1000) * 1'000'000);
    timespec times[2];
    // utimensat takes the access time first and the modification time second; UTIME_OMIT leaves
    // the other one as it is.
    times[0] = which == Which::Access ? ts : timespec{0, UTIME_OMIT};
    times[1] = which == Which::Write ? ts : timespec{0, UTIME_OMIT};
    if (!File::Exists(path)) {
        Fail(operation, path, "no such file");
        return false;
    }
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        Fail(operation, path, std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

bool File::Exists(const std::string& path) {
    std::error_code ec;
    // True for regular files only, so the methods that check it first refuse a folder.
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool File::Delete(const std::string& path) {
    if (!Exists(path)) return false;
    std::error_code ec;
    if (!fs::remove(path, ec) || ec) {
        Fail("Delete", path, ec ? ec.message() : "not removed");
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> File::ReadAllBytes(const std::string& path) {
    if (!Exists(path)) {
        Fail("ReadAllBytes", path, "no such file");
        return std::nullopt;
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Fail("ReadAllBytes", path, std::strerror(errno));
        return std::nullopt;
    }
    // Read in chunks rather than trusting the size, which may change under us.
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    // An empty file yields an empty vector, which is distinct from the nullopt of a failure.
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
    if (std::ferror(file.get())) {
        Fail("ReadAllBytes", path, std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

bool File::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        Fail("WriteAllBytes", path, "empty path");
        return false;
    }
    // Opening with "wb" empties an existing file at once, so its old contents are gone even if a
    // later write fails.
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        Fail("WriteAllBytes", path, std::strerror(errno));
        return false;
    }
    // An empty span may have a null data pointer, so fwrite is skipped and the file is left with
    // zero length.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        Fail("WriteAllBytes", path, std::strerror(errno));
        return false;
    }
    // Closes by hand because buffered bytes may reach the disk only now, and a full disk can show
    // up here. release() gives up ownership first, so the file is not closed twice.
    if (std::fclose(file.release()) != 0) {
        Fail("WriteAllBytes", path, std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Drops a UTF-8 byte order mark. WriteAllText adds none, so reading and rewriting a file
    // removes it; line endings are left alone.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool File::Copy(const std::string& from, const std::string& to, bool overwrite) {
    if (!Exists(from)) {
        Fail("Copy", from, "no such file");
        return false;
    }
    std::error_code ec;
    // With none, copy_file reports an existing target as an error.
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(from, to, options, ec) || ec) {
        Fail("Copy", from + " -> " + to, ec ? ec.message() : "not copied");
        return false;
    }
    return true;
}

bool File::Move(const std::string& from, const std::string& to, bool overwrite) {
    if (!Exists(from)) {
        Fail("Move", from, "no such file");
        return false;
    }
    std::error_code ec;
    // rename replaces an existing file without asking, so this check is what honours overwrite =
    // false.
    if (!overwrite && fs::exists(to, ec)) {
        Fail("Move", from + " -> " + to, "the target exists");
        return false;
    }
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        // rename cannot cross file systems; copy then remove instead.
        if (!Copy(from, to, true)) return false;
        // The source is removed only after a complete copy. If the removal fails, both files exist
        // and the result is false.
        return Delete(from);
    }
    if (ec) {
        Fail("Move", from + " -> " + to, ec.message());
        return false;
    }
    return true;
}

DateTime File::GetLastWriteTime(const std::string& path) { return GetTime("GetLastWriteTime", path, Which::Write); }

DateTime File::GetLastAccessTime(const std::string& path) {
    return GetTime("GetLastAccessTime", path, Which::Access);
}

// Only the modification time changes; the path must name an existing regular file.
bool File::SetLastWriteTime(const std::string& path, const DateTime& time) {
    return SetTime("SetLastWriteTime", path, time, Which::Write);
}

bool File::SetLastAccessTime(const std::string& path, const DateTime& time) {
    return SetTime("SetLastAccessTime", path, time, Which::Access);
}

}  // namespace engine
