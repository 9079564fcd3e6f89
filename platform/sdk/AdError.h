#pragma once

#include <string>

namespace engine {

// What the ad SDK reports with a failed load or show.
struct AdError {
    int code = 0;
    std::string description;

    // Codes the simulated SDK raises by itself; configured failures carry their own.
    static constexpr int kNotInitialised = 100;
    static constexpr int kNoFill = 101;
    static constexpr int kNothingToShow = 102;
    static constexpr int kUnitNotInitialised = 103;

    friend bool operator==(const AdError&, const AdError&) = default;
};

}  // namespace engine
