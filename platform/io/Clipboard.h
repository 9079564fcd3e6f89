#pragma once

#include <string>
#include <string_view>

namespace engine {

// The process's clipboard. The headless host has no desktop clipboard, so the text lives in
// memory for the run; a windowed host may later hand it to the system. Thread-safe.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();  // "" until something is set
};

}  // namespace engine
