/*
 * Turns key codes into names and back through one table expanded from the header's key list, which
 * makes a key's integer value its index.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define ENGINE_KEY_NAME(name) #name,
    ENGINE_KEY_CODES(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    // Count_ and values cast from outside the enum read as "None".
    return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<size_t>(i)] : std::string_view("None");
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    // "None" is in the table too, so it parses to KeyCode::None rather than to nothing.
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
