#pragma once

#include <span>
#include <string_view>

namespace engine {

// One standard name the analytics SDK publishes: the constant's name and its value.
struct AnalyticsName {
    std::string_view constant;
    std::string_view value;
};

// The SDK's published names of standard events, parameters and user properties, in
// publishing order. Reports that use them read the same words as the SDK's dashboards.
class AnalyticsNames {
public:
    static std::span<const AnalyticsName> Events();          // 31
    static std::span<const AnalyticsName> Parameters();      // 51
    static std::span<const AnalyticsName> UserProperties();  // 2

    // The user property naming how the player signed in.
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";
};

}  // namespace engine
