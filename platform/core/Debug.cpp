/*
 * Sends log lines to stderr or to the innermost active capture. Write escapes the text first, then
 * takes the global log mutex to choose the destination. Captures form a stack linked through
 * previous_ and guarded by that mutex, while each capture has a second mutex for its own entries.
 * Logging locks the global mutex before the capture's; the reading methods lock just the
 * capture's, and that order must be kept to avoid a deadlock.
 */
#include "platform/core/Debug.h"

#include <cstdio>

#include "platform/core/Object.h"

namespace engine {
namespace {

// The function-local static is built on first use, so logging works even from the constructors of
// other static objects.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

// Returns a reference so that captures can replace the top of the stack; hold LogMutex for both
// reading and writing it.
LogCapture*& CurrentCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

void Print(const LogEntry& e) {
    if (e.context.empty()) {
        std::fprintf(stderr, "%s%s\n", Prefix(e.type), e.message.c_str());
    } else {
        std::fprintf(stderr, "%s%s (%s)\n", Prefix(e.type), e.message.c_str(), e.context.c_str());
    }
}

// Log lines carry text from outside (file contents, script lines, server replies, object
// names from content). A newline in it would forge a line of its own and an escape sequence
// would recolour or clear the terminal, so control characters are written as escapes.
bool IsC1(std::string_view text, size_t i) {
    // UTF-8 writes the control characters U+0080 to U+009F as 0xC2 plus one byte from 0x80 to
    // 0x9F, so both bytes are checked. 0xC2 0xA0, the no-break space, passes through.
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::string Escaped(std::string_view text) {
    // Finds the first character that needs an escape; text without one is copied whole.
    size_t i = 0;
    while (i < text.size() && !IsControl(static_cast<unsigned char>(text[i])) && !IsC1(text, i)) ++i;
    if (i == text.size()) return std::string(text);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(text.substr(0, i));
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsC1(text, i)) {
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (IsControl(c)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    // The entry is built before locking, so other threads do not wait while the text is escaped.
    LogEntry entry{type, Escaped(message), context ? Escaped(context->name()) : std::string()};
    std::lock_guard lock(LogMutex());
    // The lock is held until the line is stored or printed. A capture needs the same mutex to
    // unregister, so it cannot go away between being picked here and receiving the entry.
    if (LogCapture* capture = CurrentCapture()) {
        if (capture->echo_) Print(entry);
        capture->Add(std::move(entry));
    } else {
        Print(entry);
    }
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(LogMutex());
    previous_ = CurrentCapture();
    CurrentCapture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    // Captures are scoped, so they close in reverse order; guard anyway.
    if (CurrentCapture() == this) CurrentCapture() = previous_;
}

void LogCapture::Add(LogEntry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

// Returns a copy, since a reference would be read after the lock is released, while other threads
// may still add entries.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view fragment, LogType type) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
