#pragma once

#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace test_support {

// The shipped game reaches no promotion server in a test run, so its start-up writes the
// failed flag request and its one retry as error lines. Tests that want a clean log of the
// whole game leave out exactly these.
inline bool IsOfflinePromotionLine(const std::string& line) {
    return line.rfind("RequestPromotFlagFail:www.Error:Failed to connect to ", 0) == 0;
}

inline std::vector<std::string> ErrorsBesidesOfflinePromotion(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& line : log.Messages(engine::LogType::Error))
        if (!IsOfflinePromotionLine(line)) out.push_back(std::move(line));
    return out;
}

}  // namespace test_support
