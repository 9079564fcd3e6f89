#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/support/LocalPromotionServer.h"

namespace test_support {

// The local server's fixtures with the catalog changed by `edit`.
class ServerFixtures {
public:
    explicit ServerFixtures(const std::function<void(nlohmann::ordered_json&)>& edit) {
        const std::filesystem::path source = std::filesystem::path(CARPARK_SOURCE_DIR) / "server" / "fixtures";
        std::filesystem::copy(source / "files", folder.path() / "files", std::filesystem::copy_options::recursive);
        std::ifstream in(source / "catalog.json");
        nlohmann::ordered_json catalog = nlohmann::ordered_json::parse(in);
        edit(catalog);
        std::ofstream(folder / "catalog.json") << catalog.dump(2);
    }
    std::string path() const { return folder.path().string(); }

    // The server's options serving these fixtures.
    LocalPromotionServer::Options Serving(LocalPromotionServer::Options o = {}) const {
        o.fixtures = path();
        return o;
    }

private:
    engine::testing::TempFolder folder;
};

// The client talks to `server` from now on, trusting its certificate.
inline void UseServer(const LocalPromotionServer& server) {
    ASSERT_TRUE(server.ok()) << server.error();
    auto s = game::PromotSystem::PromotServerSettings::Load(LocalPromotionServer::SettingsPath());
    s.port = server.port();
    s.caBundle = server.caBundle();
    game::PromotSystem::ServerConnector::Configure(s);
}

// A manager set up as the shipped template sets it; its first frame starts the conversation.
inline game::PromotSystem::PromotSystemManagers* StartTemplateManager(engine::testing::World& world) {
    using T = game::PromotSystem::PromotResourceType;
    auto* m = world.Create("PromotSystemManagers")->AddComponent<game::PromotSystem::PromotSystemManagers>();
    m->promotListResourceTypes = {T::Icon, T::InterstitialHouseAd, T::RectangleHouseAd, T::FullScreenHouseAd,
                                  T::ShortVideo};
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    m->promotFullScreenInterstitialResourceTypes = {T::FullScreenHouseAd};
    m->promotVideoResourceTypes = {T::ShortVideo};
    return m;
}

}  // namespace test_support
