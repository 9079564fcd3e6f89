#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside (a server's reply, a link) as a log line may carry it: as it is when it is
// at most `maxBytes` of printable ASCII; otherwise in double quotes, at most `maxBytes` of it,
// every byte outside printable ASCII (and the quote and backslash) escaped as \xNN, and the
// whole length noted when it was cut. A reply of megabytes or of raw invalid bytes never
// reaches a log whole.
class LogText {
public:
    static constexpr size_t kMaxOutsideBytes = 512;
    static std::string Outside(std::string_view text, size_t maxBytes = kMaxOutsideBytes);
};

}  // namespace engine
