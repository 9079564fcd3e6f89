#pragma once

#include "promotion/PromotServerSettings.h"
#include "promotion/ServerConnector.h"
#include "tests/support/LocalPromotionServer.h"

namespace test_support {

// The shipped promotion settings, pointed at a local server and trusting its certificate.
inline game::PromotSystem::PromotServerSettings SettingsFor(const LocalPromotionServer& server) {
    auto settings = game::PromotSystem::PromotServerSettings::Load(LocalPromotionServer::SettingsPath());
    settings.port = server.port();
    settings.caBundle = server.caBundle();
    return settings;
}

inline void ConnectGameTo(const LocalPromotionServer& server) {
    game::PromotSystem::ServerConnector::Configure(SettingsFor(server));
}

}  // namespace test_support
