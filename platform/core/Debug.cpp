#include "platform/core/Debug.h"

#include <cstdio>

#include "platform/core/Object.h"

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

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

}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry{type, std::string(message), context ? context->name() : std::string()};
    std::lock_guard lock(LogMutex());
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
    for (const auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
