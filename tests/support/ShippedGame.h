#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/Vector3.h"
#include "platform/testing/TempFolder.h"
#include "tests/support/OfflinePromotion.h"

namespace test_support {

// A game-host run on the shipped content, saving into a data folder of the test's own.
inline game::GameHost::Options ShippedGame(const engine::testing::TempFolder& data) {
    game::GameHost::Options o;
    o.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
    o.dataDir = data.path().string();
    return o;
}

// Where tests stand vehicles of their own in the play scene, on ground of their own: every
// level's map lies inside the play scene's 600 x 600 m ground, a road level's from the origin on.
inline engine::Vector3 ClearOfEveryLevel() { return {1000, 0, 1000}; }

// The same run starting in `scene`, played by the input script `scriptText` written to `script`.
inline game::GameHost::Options ScriptedShippedGame(const engine::testing::TempFolder& data, const std::string& script,
                                                   const std::string& scriptText, const std::string& scene) {
    std::ofstream(script) << scriptText;
    game::GameHost::Options o = ShippedGame(data);
    o.startScene = scene;
    o.scriptFile = script;
    return o;
}

// The play scene driven by `scriptText` (a level's drive, written into the data folder); the
// level to play is set on the user record once the host is up.
inline game::GameHost::Options DrivenLevelGame(const engine::testing::TempFolder& data, const std::string& scriptText) {
    return ScriptedShippedGame(data, data / "drive.txt", scriptText, "ingame");
}

// A run through the menus logs the scene switcher's own diagnostic at error level by design;
// these are the error lines besides it.
inline std::vector<std::string> ErrorsBesidesSceneSwitches(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& line : log.Messages(engine::LogType::Error))
        if (line.rfind("ApplicationLoadLevel", 0) != 0) out.push_back(std::move(line));
    return out;
}

// The same, without the lines of the promotion server a test run cannot reach either.
inline std::vector<std::string> ErrorsOfAnOfflineRun(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& line : ErrorsBesidesSceneSwitches(log))
        if (!IsOfflinePromotionLine(line)) out.push_back(std::move(line));
    return out;
}

}  // namespace test_support
