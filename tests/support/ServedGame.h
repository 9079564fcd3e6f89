#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace test_support {

// The path of a play script under tests/play.
inline std::string PlayScriptPath(const std::string& name) {
    return std::string(CARPARK_SOURCE_DIR) + "/tests/play/" + name;
}

// The once-per-run flags of the game as a fresh process starts with them, so several launches
// in one test process each start the way the executable does.
inline void FreshGameProcess() {
    game::SDKManager::firstInit = true;
    game::CorvaneAdsManagers::firstInit = true;
    game::CorvaneAdsManagers::isBannerWantShowNow = false;
    game::CorvaneAdsManagers::bannerLoaded = false;
    game::PromotSystem::PromotSystemManagers::firstInit = true;
    game::PromotSystem::ServerConnector::_inActioning = false;
    game::PromotMoreGamesList::cachePreReadyToShow = false;
    game::PromotMoreGamesList::minWaitForInit = 2.0f;
}

// One launch of a game host (shipped or development, as `options` say) talking to a local
// promotion server, run a frame at a time so a test can look at the game between frames. The
// server is connected before the first frame, so the game's first requests already go to it.
class ServedGame {
public:
    ServedGame(const LocalPromotionServer& server, const game::GameHost::Options& options) {
        FreshGameProcess();
        host_ = std::make_unique<game::GameHost>(options);
        ConnectGameTo(server);
    }

    game::GameHost& host() { return *host_; }
    bool ok() const { return host_->ok(); }

    // Frames of 1/60 s, waiting on the network between them, until `done` holds; `each` runs
    // after every frame (to note states that come and go). False when `realSeconds` of wall
    // time pass first.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 30.0,
                  const std::function<void()>& each = {}) {
        return RunFramesUntil(
            [&] {
                host_->Run(1, 1.0 / 60.0);
                if (each) each();
            },
            done, realSeconds);
    }

    // Whether the input script has fired all its events (true without a script).
    static bool ScriptFinished() {
        const engine::ScriptedInput* script = engine::InputSystem::Current().script();
        return !script || script->finished();
    }

private:
    std::unique_ptr<game::GameHost> host_;
};

}  // namespace test_support
