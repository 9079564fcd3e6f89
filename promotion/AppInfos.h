#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// This game's own store page and the stored flag that stops rating requests (1: never ask
// again; anything else, or nothing stored: ask).
class AppInfos : public engine::Behaviour {
public:
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    bool IsRatemeDisabled() const;
    void set_IsRatemeDisabled(bool value);
    void ResetRateme();
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();
};

}  // namespace game
