#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/runtime/Content.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/LumetraSington.h"
#include "services/SDKManager.h"

namespace game::ads_test {

inline const std::string kAppKey = "k3y-test-5c2e";

// A fresh world with the game's content and types, the simulated ad SDK answering at once
// (every format fills on the next frame) and the analytics SDK writing to a temporary file.
// The once-per-run flags are set back, as at the start of a run.
class AdsWorld : public ::testing::Test {
protected:
    AdsWorld() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        SDKManager::firstInit = true;
        SDKManager::randomRange = nullptr;
        SDKBannerAdComponent::hasInitAdmob = false;
        CorvaneAdsManagers::firstInit = true;
        CorvaneAdsManagers::isBannerWantShowNow = false;
        CorvaneAdsManagers::bannerLoaded = false;
        CorvaneAdsManagers::preBannerShowOptions = BannerShowOptions();
        PromotSystem::PromotSystemManagers::firstInit = true;
        PromotSystem::PromotSystemManagers::isBannerWantShowNow = false;
        PromotSystem::PromotSystemManagers::preBannerShowOptions = PromotSystem::PromotBannerShowOptions();
        PromotMoreGamesList::cachePreReadyToShow = false;
        PromotMoreGamesList::minWaitForInit = 2.0f;

        engine::AdSdkSettings ads;
        ads.appKey = kAppKey;
        Sdk().Configure(ads);
        engine::AnalyticsSettings analytics;
        analytics.checkMilliseconds = 1;
        engine::AnalyticsSdk::Current().Configure(analytics);
        engine::AnalyticsSdk::Current().SetEventsFile(data / "events.jsonl");
    }
    ~AdsWorld() override {
        SDKManager::randomRange = nullptr;
        engine::Content::SetRoot({});
    }

    static engine::AdMediationSdk& Sdk() { return engine::AdMediationSdk::Current(); }

    // The names the analytics SDK has written so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(data / "events.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) names.push_back(nlohmann::json::parse(line).value("name", ""));
        return names;
    }

    size_t CountLines(const std::string& fragment) {
        size_t n = 0;
        for (const auto& e : world.log().Entries())
            if (e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::testing::TempFolder data;
    engine::testing::World world;
};

}  // namespace game::ads_test
