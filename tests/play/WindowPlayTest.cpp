#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "tests/play/SavedStore.h"
#include "tests/play/VirtualDisplay.h"

namespace play_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool LogHolds(const fs::path& log, const std::string& line) {
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

bool WaitForLine(const fs::path& log, const std::string& line, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (LogHolds(log, line)) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The share of pixels that differ clearly (a channel by more than 40 of 255) between two
// pictures of the screen; the road's shading flickers by less as the car settles on its wheels.
double Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.empty() || a.size() != b.size()) return -1.0;
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        bool differs = false;
        for (int shift = 0; shift < 24; shift += 8) {
            const int ca = static_cast<int>(a[i] >> shift & 0xff), cb = static_cast<int>(b[i] >> shift & 0xff);
            differs = differs || std::abs(ca - cb) > 40;
        }
        changed += differs;
    }
    return static_cast<double>(changed) / static_cast<double>(a.size());
}

// A player's first session in the window, with a mouse and a keyboard on a virtual display:
// the splash, Help, the menu, the map choice, the garage and its level panel by clicks, then
// level 1 with the throttle key held. Closing the window ends the run cleanly.
TEST(WindowPlay, ClicksAndKeysPlayFromTheMenuIntoLevelOneAndDriveTheCar) {
    engine::testing::TempFolder folder;
    const fs::path data = folder.path() / "data", log = folder.path() / "game.log";
    VirtualDisplay display(1280, 720, folder.path());
    ASSERT_TRUE(display.ok()) << display.error();
    const pid_t game = SpawnOnDisplay({CARPARK_EXECUTABLE, "--window", "--data-dir", data.string()}, display.name(), log);
    ASSERT_GT(game, 0);
    // A step that fails ends the test early: the game goes with it.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (pid > 0 && kill(pid, SIGKILL) == 0) WaitForExit(pid);
        }
    } reaper{game};

    // Where each screen's button lies in the 1280 x 720 window (the goldens show them at half size).
    struct Click {
        const char* scene;
        int x, y;
        std::chrono::milliseconds after;  // from the scene's load, for its buttons to settle
    };
    const Click clicks[] = {
        {"Help", 432, 648, 1500ms},          // Menu
        {"Cover", 640, 372, 1500ms},         // Play
        {"SceneSelect", 1160, 664, 1500ms},  // Next, on the first map
        {"Garage", 1140, 428, 1500ms},       // Play: the level panel
        {"Garage", 224, 260, 1000ms},        // its first tile
    };
    for (const Click& c : clicks) {
        ASSERT_TRUE(WaitForLine(log, std::string("Loaded scene ") + c.scene, 60s)) << c.scene;
        std::this_thread::sleep_for(c.after);
        ASSERT_TRUE(display.Xdo({"mousemove", std::to_string(c.x), std::to_string(c.y), "click", "1"})) << c.scene;
    }
    ASSERT_TRUE(WaitForLine(log, "Loaded scene ingame", 60s));
    std::this_thread::sleep_for(2s);
    const std::vector<uint32_t> standing = display.Pixels();
    std::this_thread::sleep_for(500ms);
    const std::vector<uint32_t> stillStanding = display.Pixels();
    ASSERT_TRUE(display.Xdo({"keydown", "Up"}));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(display.Xdo({"keyup", "Up"}));
    const std::vector<uint32_t> driven = display.Pixels();
    kill(game, SIGTERM);  // as the window's close button: the window asks the game to quit
    EXPECT_EQ(WaitForExit(game), 0);
    reaper.pid = -1;

    // The camera follows the car: driving changes most of the picture, standing little of it.
    const double still = Changed(standing, stillStanding), moved = Changed(standing, driven);
    EXPECT_GE(still, 0.0) << "the screen could not be read";
    EXPECT_LT(still, 0.08);
    EXPECT_GT(moved, 0.15) << "standing " << still;

    std::ifstream in(log);
    std::vector<std::string> scenes;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("Loaded scene ", 0) == 0) scenes.push_back(l.substr(13));
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "Help", "Cover", "Loading", "SceneSelect", "Loading",
                                                "Garage", "Loading", "ingame"}));
    EXPECT_TRUE(LogHolds(log, "The window was closed; quitting"));
    // The session's progress was saved at the quit: the first launch is behind the player.
    const Entries saved = SavedStore::Read(data);
    ASSERT_TRUE(saved.count("hasStartUpBefore"));
    EXPECT_EQ(std::get<int>(saved.at("hasStartUpBefore")), 1);
}

}  // namespace
}  // namespace play_test
