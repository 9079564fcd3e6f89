/*
 * Keeps one shared string behind a mutex, in a static created on first use; text is copied in and
 * out under the lock, so callers hold no reference to it.
 */
#include "platform/io/Clipboard.h"

#include <mutex>

namespace engine {
namespace {

struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    s.text.assign(text);
}

std::string Clipboard::GetText() {
    ClipboardState& s = State();
    std::lock_guard lock(s.mutex);
    return s.text;
}

}  // namespace engine
