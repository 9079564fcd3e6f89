#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "platform/io/Calendar.h"
#include "tests/play/GameRun.h"
#include "tests/play/LevelRules.h"
#include "tests/play/SavedStore.h"

namespace play_test {
namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() { return fs::path(CARPARK_SOURCE_DIR) / "tests" / "play"; }

// Every script in the play folder whose name matches, so a new level's script is played
// without a line of code here.
std::vector<std::string> ScriptsMatching(const std::regex& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PlayFolder(), ec))
        if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), pattern))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::regex kLevelScript(R"(level(\d+)(-[A-Za-z0-9-]+)?\.txt)");

int LevelOf(const std::string& script) {
    std::smatch m;
    return std::regex_match(script, m, kLevelScript) ? std::stoi(m[1].str()) : 0;
}

bool Same(const std::optional<engine::PrefValue>& a, const std::optional<engine::PrefValue>& b) {
    if (!a || !b) return !a && !b;
    auto number = [](const engine::PrefValue& v) -> std::optional<double> {
        if (const int* i = std::get_if<int>(&v)) return *i;
        if (const float* f = std::get_if<float>(&v)) return *f;
        return std::nullopt;
    };
    if (number(*a) && number(*b)) return *number(*a) == *number(*b);
    return *a == *b;
}

std::string Show(const std::optional<engine::PrefValue>& v) { return v ? SavedStore::Text(*v) : "(none)"; }

// A test name from a script's file name: "lose-timeout.txt" -> "lose_timeout".
std::string TestNameOf(std::string script) {
    script = script.substr(0, script.size() - 4);
    for (char& c : script)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return script;
}

class PlayScripts : public ::testing::Test {
protected:
    // Plays `script` on the prepared data folder and keeps what it saved.
    GameRun Play(const std::string& script, const Entries& prepared, double seconds,
                 const std::vector<std::string>& moreArgs = {}) {
        if (!prepared.empty()) SavedStore::Write(data, prepared);
        before = SavedStore::Read(data);
        GameRun run = GameRun::Play(data, PlayFolder() / script, seconds, moreArgs);
        after = SavedStore::Read(data);
        EXPECT_EQ(run.exitCode, 0) << run.Tail();
        // A tap on an object the screen does not show, or a bad line, means the script no
        // longer plays what it says.
        for (const std::string& line : run.LinesStartingWith("[error] Input script")) ADD_FAILURE() << line;
        return run;
    }

    // The progress after the run is the progress before it with exactly `changes` applied;
    // other keys may change only where they are not progress.
    void ExpectProgress(const Entries& changes) {
        std::set<std::string> keys;
        for (const auto& e : before) keys.insert(e.first);
        for (const auto& e : after) keys.insert(e.first);
        for (const auto& e : changes) keys.insert(e.first);
        for (const std::string& key : keys) {
            if (!rules.IsProgressKey(key)) {
                const auto b = before.find(key), a = after.find(key);
                const bool changed = (b == before.end()) != (a == after.end()) ||
                                     (b != before.end() && !Same(b->second, a->second));
                if (changed && !LevelRules::IsServiceKey(key)) ADD_FAILURE() << "unexpected change of \"" << key << "\"";
                continue;
            }
            const auto now = rules.Effective(after, key);
            if (auto it = changes.find(key); it != changes.end())
                EXPECT_TRUE(Same(now, it->second)) << key << " is " << Show(now) << ", the rules give " << Show(it->second);
            else
                EXPECT_TRUE(Same(now, rules.Effective(before, key)))
                    << key << " changed from " << Show(rules.Effective(before, key)) << " to " << Show(now);
        }
    }

    // The one win of the run; a second win line would be a second payout.
    std::optional<LevelRules::Win> OnlyWin(const GameRun& run) {
        const auto wins = run.LinesStartingWith("Level ");
        const auto coins = run.LinesStartingWith("Coins: ");
        if (wins.size() != 1 || coins.size() != 1) {
            ADD_FAILURE() << wins.size() << " win lines and " << coins.size() << " coin lines, one of each expected\n"
                          << run.Tail();
            return std::nullopt;
        }
        std::string error;
        auto win = LevelRules::ParseWin(wins[0], coins[0], error);
        if (!win) ADD_FAILURE() << error;
        return win;
    }

    int Coins(const Entries& store) const {
        const auto v = rules.Effective(store, "UserData_money");
        return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
    }

    LevelRules rules;
    engine::testing::TempFolder folder;
    fs::path data = folder.path() / "data";
    Entries before, after;
};

// From a fresh install along the whole main road: the splash, Help, the menu, the garage,
// level 1 won, Next back to the garage, and the level panel with level 2 open, which starts.
// The helicopter trial through the development host: the script holds the climb axis to
// lift-off, flies ahead and sinks back down; the trial's flight log says where.
TEST_F(PlayScripts, TheHelicopterTrialLiftsOffFliesFiftyMetresAndLands) {
    GameRun run = GameRun::PlayDev(data, PlayFolder() / "dev-helicopter.txt", 32, "HelicopterTrial");
    EXPECT_EQ(run.exitCode, 0) << run.Tail();
    const auto takeOff = run.LinesStartingWith("Helicopter lifts off at ");
    const auto landing = run.LinesStartingWith("Helicopter lands at ");
    ASSERT_EQ(takeOff.size(), 1u) << run.Tail();
    ASSERT_EQ(landing.size(), 1u) << run.Tail();
    auto at = [](const std::string& line) {
        std::smatch m;
        std::regex_search(line, m, std::regex(R"(\((-?[\d.]+), (-?[\d.]+), (-?[\d.]+)\))"));
        return std::vector<double>{std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str())};
    };
    const auto from = at(takeOff[0]), to = at(landing[0]);
    EXPECT_GE(std::hypot(to[0] - from[0], to[2] - from[2]), 50.0) << landing[0];
    EXPECT_LT(to[1], 2.0) << landing[0];  // down at the ground
    for (const std::string& line : run.lines)
        if (line.rfind("[error]", 0) == 0) ADD_FAILURE() << line;
}

// The screen test scene through the development host: both captures of the sample panel are
// saved through the preview, the badge counts them until the gallery opens, Escape quits.
TEST_F(PlayScripts, TheScreenTestSavesItsCapturesAndQuitsOnEscape) {
    GameRun run = GameRun::PlayDev(data, PlayFolder() / "dev-screen-test.txt", 30, "ScreenTest");
    EXPECT_EQ(run.exitCode, 0) << run.Tail();
    EXPECT_EQ(run.LinesStartingWith("Save Screenshot ").size(), 2u) << run.Tail();
    EXPECT_EQ(run.LinesStartingWith("EndShowAnimation").size(), 2u) << run.Tail();
    const auto ran = run.LinesStartingWith("carpark-dev: ran ");
    ASSERT_EQ(ran.size(), 1u) << run.Tail();
    EXPECT_LT(std::stol(ran[0].substr(std::string("carpark-dev: ran ").size())), 30 * 60) << "Escape quit early";
    const Entries saved = SavedStore::Read(data);
    ASSERT_TRUE(saved.count("MobileScreenshotBrowerButton_ElementCount"));
    EXPECT_EQ(std::get<int>(saved.at("MobileScreenshotBrowerButton_ElementCount")), 0) << "cleared by the gallery";
    for (const std::string& line : run.lines)
        if (line.rfind("[error]", 0) == 0) ADD_FAILURE() << line;
}

// The menu samples through the development host: an entry of the scene drop-down, tapped,
// picks its scene (the entries were drawn but took no tap).
TEST_F(PlayScripts, TheMenuSamplesSceneListLoadsTheTappedEntry) {
    GameRun run = GameRun::PlayDev(data, PlayFolder() / "dev-menu-samples.txt", 4, "MenuSamples");
    EXPECT_EQ(run.exitCode, 0) << run.Tail();
    for (const std::string& line : run.LinesStartingWith("[error] Input script")) ADD_FAILURE() << line;
    EXPECT_EQ(run.LinesStartingWith("Loaded scene Help").size(), 1u) << run.Tail();
}

TEST_F(PlayScripts, TheMainRoadFromAFreshInstallWinsLevelOneAndOpensLevelTwo) {
    GameRun run = Play("main-road.txt", {}, 300);
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"SplashScreen", "Help", "Cover", "Loading", "SceneSelect", "Loading",
                                                      "Garage", "Loading", "ingame", "Loading", "Garage", "Loading", "ingame"}));
    auto win = OnlyWin(run);
    ASSERT_TRUE(win);
    auto level1 = rules.FindLevel(1);
    ASSERT_TRUE(level1);
    EXPECT_EQ(win->level, 1);
    EXPECT_EQ(win->stars, LevelRules::StarsFor(*level1, win->timeLeft));
    EXPECT_GE(win->stars, 1);
    // The stored progress is all the rules give, from nothing.
    EXPECT_EQ(std::get<int>(after.at("level1_nowStars")), win->stars);
    EXPECT_EQ(std::get<int>(after.at("level2_isunlcok")), 1);
    ExpectProgress({{"level1_nowStars", win->stars},
                    {"level2_isunlcok", 1},
                    {"UserData_money", rules.startingCoins() + LevelRules::Payout(*level1, 0, *win)},
                    {"UserData_nowlevel", 2}});
}

// Scripts that play level 1 of a returning player and lose it: nothing is won or paid.
struct Losing {
    const char* script;
    std::vector<std::string> scenesAfterTheLevel;  // after the splash, menu, map choice, garage and loading
    const char* neverSaved = nullptr;              // a key whose presence shows the fault
    friend void PrintTo(const Losing& c, std::ostream* os) { *os << c.script; }
};

class LosingScript : public PlayScripts, public ::testing::WithParamInterface<Losing> {};

TEST_P(LosingScript, SavesNoProgress) {
    GameRun run = Play(GetParam().script, rules.WonUpTo(0, 0), 240);
    std::vector<std::string> scenes = {"SplashScreen", "Cover", "Loading", "SceneSelect", "Loading", "Garage", "Loading", "ingame"};
    scenes.insert(scenes.end(), GetParam().scenesAfterTheLevel.begin(), GetParam().scenesAfterTheLevel.end());
    EXPECT_EQ(run.Scenes(), scenes);
    EXPECT_EQ(run.LinesStartingWith("Coins: "), std::vector<std::string>{});
    ExpectProgress({});
    if (GetParam().neverSaved) {
        EXPECT_EQ(after.count(GetParam().neverSaved), 0u) << GetParam().neverSaved;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LosingScript,
    ::testing::Values(Losing{"lose-timeout.txt", {"Loading", "Cover"}},  // the fail panel's Menu
                      Losing{"lose-pause-restart.txt", {"Loading", "ingame", "Loading", "Cover"}},
                      // The exit dialog counts each time it shows.
                      Losing{"lose-back-during-load.txt", {"Loading", "Cover"}, "exit page display times {0}"}),
    [](const ::testing::TestParamInfo<Losing>& info) { return TestNameOf(info.param.script); });

// Scripts that play the menus and the garage of a returning player who has won nothing, each
// with the whole progress it may make: coins go only for what it buys, and only once.
struct MenuRun {
    const char* script;
    Entries prepared;  // stored over the returning player's progress first
    std::vector<std::string> scenes;
    // The progress made, from the shipped tables and the coins before the run.
    Entries (*changes)(const LevelRules& rules, int coins);
    std::vector<std::pair<std::string, int>> counters;  // analytics counts left by the run
    friend void PrintTo(const MenuRun& c, std::ostream* os) { *os << c.script; }
};

// A value of the shipped tables ("car1_Paint2_money").
int Table(const LevelRules& rules, const std::string& key) {
    const auto v = rules.Effective({}, key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
}

const std::vector<std::string> kToTheGarage = {"SplashScreen", "Cover", "Loading", "SceneSelect", "Loading", "Garage"};

std::vector<std::string> Then(std::vector<std::string> scenes, const std::vector<std::string>& more) {
    scenes.insert(scenes.end(), more.begin(), more.end());
    return scenes;
}

class MenuScript : public PlayScripts, public ::testing::WithParamInterface<MenuRun> {};

TEST_P(MenuScript, SavesOnlyWhatItBuys) {
    const MenuRun& c = GetParam();
    Entries prepared = rules.WonUpTo(0, 0);
    for (const auto& [key, value] : c.prepared) prepared[key] = value;
    GameRun run = Play(c.script, prepared, 120);
    EXPECT_EQ(run.Scenes(), c.scenes) << run.Tail();
    ExpectProgress(c.changes(rules, Coins(before)));
    for (const auto& [key, count] : c.counters) {
        const auto it = after.find(key);
        EXPECT_TRUE(it != after.end() && Same(it->second, count))
            << key << " is " << Show(it != after.end() ? std::optional(it->second) : std::nullopt) << ", not " << count;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MenuScript,
    ::testing::Values(
        MenuRun{"garage-double-tap.txt", {}, kToTheGarage,
                [](const LevelRules& r, int coins) -> Entries {
                    return {{"car1_Paint2_isunlcok", 1},
                            {"car1_nowpaint", std::string("car1_Paint2")},
                            {"UserData_money", coins - Table(r, "car1_Paint2_money")}};
                }},
        MenuRun{"garage-step-cars.txt", {{"car2_isunlcok", 1}}, kToTheGarage,
                [](const LevelRules& r, int coins) -> Entries {
                    return {{"car2_Paint2_isunlcok", 1},
                            {"car2_nowpaint", std::string("car2_Paint2")},
                            {"UserData_money", coins - Table(r, "car2_Paint2_money")}};
                }},
        MenuRun{"garage-locked-upgrade.txt", {}, kToTheGarage,
                [](const LevelRules& r, int coins) -> Entries {
                    return {{"car1_nowLevel", 1}, {"UserData_money", coins - Table(r, "car1_upDateMoney")}};
                }},
        MenuRun{"garage-back.txt", {{"car2_isunlcok", 1}}, Then(kToTheGarage, {"Cover"}),
                [](const LevelRules&, int) -> Entries { return {{"UserData_nowcar", std::string("car2")}}; }},
        // Seven scenes open the dialog (the loading scene does not); the splash's leaves with it.
        MenuRun{"back-key-every-scene.txt", {},
                {"SplashScreen", "Cover", "Help", "Loading", "Garage", "Shop", "Loading", "Garage", "Loading", "ingame",
                 "Loading", "Cover", "Loading", "SceneSelect"},
                [](const LevelRules&, int) -> Entries { return {}; },
                {{"exit page display times {0}", 7}, {"exit page close tap times {0}", 6}}}),
    [](const ::testing::TestParamInfo<MenuRun>& info) { return TestNameOf(info.param.script); });

// Two calendar days of the daily bonus, claimed with double taps: two slots paid, once each.
TEST_F(PlayScripts, TheDailyBonusPaysOneSlotADayForDoubleTapsOverTwoDays) {
    GameRun run = Play("daily-two-days.txt", rules.WonUpTo(0, 0), 40, {"--date", "2026-03-14"});
    EXPECT_EQ(run.Scenes(), kToTheGarage) << run.Tail();
    const int firstTwoSlots = 100 + 150;  // scripts/make_rewards.py, DAILY_COINS
    ExpectProgress({{"UserData_money", Coins(before) + firstTwoSlots}});
    auto stored = [this](const std::string& key) {
        const auto it = after.find(key);
        return it != after.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -100;
    };
    EXPECT_EQ(stored("DailyPanelNowDay"), engine::Calendar::DayNumberFromDate(2026, 3, 15));
    EXPECT_EQ(stored("DayNumber"), 1);
    EXPECT_EQ(stored("HasGotReward"), 1);
    EXPECT_EQ(stored("HasGotADsReward"), 0);
    for (const std::string& line : run.LinesStartingWith("[error]"))
        EXPECT_TRUE(line.find("content/") == std::string::npos && line.find("Daily") == std::string::npos) << line;
}

// The map choice of a returning player with the starting coins buys the second map for all of
// them, chooses it, and goes on through the garage into the first level.
TEST_F(PlayScripts, TheMapChoiceBuysTheSecondMapAndTheGameGoesOnToALevel) {
    GameRun run = Play("map-choice.txt", {{"hasStartUpBefore", 1}}, 60);
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"SplashScreen", "Cover", "Loading", "SceneSelect", "Loading",
                                                      "Garage", "Loading", "ingame"}));
    EXPECT_EQ(rules.startingCoins(), 2500) << "the script's purchase takes every starting coin";
    EXPECT_EQ(std::get<int>(after.at("UserData_money")), 0);
    EXPECT_EQ(std::get<int>(after.at("scene2_isunlcok")), 1);
    EXPECT_EQ(std::get<std::string>(after.at("UserData_nowScene")), "scene2");
    ExpectProgress({{"UserData_money", 0}, {"scene2_isunlcok", 1}, {"UserData_nowScene", std::string("scene2")}});
}

// The banner as the ad SDK narrates it: each time it comes into view or goes, with the scene
// shown then ("ingame:won" once the level is won). A load that completes shows the banner
// unless it was hidden; a hide lasts until a display; a destroy forgets both.
std::vector<std::string> BannerChanges(const GameRun& run) {
    std::vector<std::string> changes;
    std::string scene;
    bool loaded = false, hidden = false, visible = false;
    for (const std::string& line : run.lines) {
        if (line.rfind("Loaded scene ", 0) == 0) scene = line.substr(13);
        if (line.rfind("Coins: ", 0) == 0) scene += ":won";
        if (line == "Ad SDK: event banner loaded") loaded = true;
        if (line == "Ad SDK: load banner" || line == "Ad SDK: destroy banner") loaded = false;
        if (line == "Ad SDK: destroy banner" || line == "Ad SDK: display banner") hidden = false;
        if (line == "Ad SDK: hide banner") hidden = true;
        if (visible != (loaded && !hidden)) {
            visible = !visible;
            changes.push_back((visible ? "shown in " : "hidden in ") + scene);
        }
    }
    return changes;
}

// Cover, garage, a level and its win with a returning player: the banner shows on the Cover,
// hides under the daily bonus panel and comes back, and goes with the Cover; the garage shows it
// only while its level panel is open (closed once, opened again); the level is driven without
// it, and the win panel brings it back until Next leaves.
TEST_F(PlayScripts, TheBannerShowsOnTheScreensThatPlaceItAndNowhereElse) {
    GameRun run = Play("banner-road.txt", rules.WonUpTo(0, 0), 90);
    EXPECT_EQ(run.Scenes(), Then(kToTheGarage, {"Loading", "ingame", "Loading", "Garage"})) << run.Tail();
    EXPECT_EQ(BannerChanges(run), (std::vector<std::string>{"shown in Cover", "hidden in Cover", "shown in Cover",
                                                            "hidden in Cover", "shown in Garage", "hidden in Garage",
                                                            "shown in Garage", "hidden in Garage", "shown in ingame:won",
                                                            "hidden in ingame:won"}))
        << run.Tail(80);
    // The garage asks for a house interstitial as it opens, each time.
    EXPECT_EQ(run.LinesStartingWith("ShowInterstitialAds : True --> ad type :InterstitialHouseAd").size(), 2u);
    EXPECT_TRUE(OnlyWin(run));
}

// Every level script, levelN.txt (or levelN-anything.txt), wins level N from a data folder
// that holds levels 1..N-1 won: the stars its remaining time earns, their coins paid once,
// the next level open and nothing else changed.
class LevelScript : public PlayScripts, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelScript, WinsItsLevelFromTheLevelsBeforeItWon) {
    const int n = LevelOf(GetParam());
    auto level = rules.FindLevel(n);
    ASSERT_TRUE(level) << "no record for level " << n;
    const int coinsBefore = rules.startingCoins() + 1000 * (n - 1);
    GameRun run = Play(GetParam(), rules.WonUpTo(n - 1, coinsBefore), 300);
    auto win = OnlyWin(run);
    ASSERT_TRUE(win) << GetParam() << " does not win level " << n << "; the run ended:\n" << run.Tail(60);
    EXPECT_EQ(win->level, n);
    EXPECT_EQ(win->stars, LevelRules::StarsFor(*level, win->timeLeft));
    EXPECT_GE(win->stars, 1);
    Entries changes = {{"level" + std::to_string(n) + "_nowStars", win->stars},
                       {"UserData_money", Coins(before) + LevelRules::Payout(*level, 0, *win)},
                       {"UserData_nowlevel", n}};
    if (rules.FindLevel(n + 1)) changes["level" + std::to_string(n + 1) + "_isunlcok"] = 1;
    ExpectProgress(changes);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LevelScript, ::testing::ValuesIn(ScriptsMatching(kLevelScript)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestNameOf(info.param); });
// Until the first level script lands there is nothing to instantiate.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelScript);

// The whole game, whole-game.txt (written by scripts/make_whole_game.py from the level
// scripts): from a fresh install through Help, the Cover and the map choice, where it buys the
// second map, then every level in order, buying the second car in one garage on the way.
class WholeGame : public PlayScripts {
protected:
    static constexpr const char* kScript = "whole-game.txt";
    static constexpr double kSeconds = 6000;

    // The level whose garage visit buys the second car, read from the script's level marks.
    static int CarBoughtBeforeLevel() {
        std::ifstream in(PlayFolder() / kScript);
        int level = 0;
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_match(line, m, std::regex(R"(# ---- level (\d+) ----)"))) level = std::stoi(m[1].str());
            if (line.find("CoinUnlock") != std::string::npos) return level;
        }
        return 0;
    }

    // Every win the run logged, in order (a win line without its coin line is left out).
    static std::vector<LevelRules::Win> Wins(const GameRun& run) {
        std::vector<LevelRules::Win> wins;
        const auto levels = run.LinesStartingWith("Level "), coins = run.LinesStartingWith("Coins: ");
        for (size_t i = 0; i < levels.size() && i < coins.size(); ++i) {
            std::string error;
            auto win = LevelRules::ParseWin(levels[i], coins[i], error);
            EXPECT_TRUE(win) << error;
            if (win) wins.push_back(*win);
        }
        return wins;
    }

    // The progress the rules give from a fresh install for these wins (each level once) and
    // purchases: stars, unlocks and coins.
    Entries ProgressAfter(const std::vector<LevelRules::Win>& wins, bool map, bool car) const {
        Entries progress;
        int coins = rules.startingCoins();
        if (map) {
            progress["scene2_isunlcok"] = 1;
            coins -= Table(rules, "scene2_money");
        }
        if (car) {
            progress["car2_isunlcok"] = 1;
            coins -= Table(rules, "car2_money");
        }
        for (const LevelRules::Win& win : wins) {
            const auto level = rules.FindLevel(win.level);
            if (!level) continue;
            progress["level" + std::to_string(win.level) + "_nowStars"] = win.stars;
            if (rules.FindLevel(win.level + 1)) progress["level" + std::to_string(win.level + 1) + "_isunlcok"] = 1;
            coins += LevelRules::Payout(*level, 0, win);
        }
        progress["UserData_money"] = coins;
        return progress;
    }

    // The first progress key on which `saved` and `expected` differ ("" when none does).
    std::string Difference(const Entries& saved, const Entries& expected) const {
        std::set<std::string> keys;
        for (const auto& e : saved) keys.insert(e.first);
        for (const auto& e : expected) keys.insert(e.first);
        for (const std::string& key : keys) {
            if (!rules.IsProgressKey(key)) continue;
            const auto a = rules.Effective(saved, key), b = rules.Effective(expected, key);
            if (!Same(a, b)) return key + " is " + Show(a) + ", the rules give " + Show(b);
        }
        return "";
    }
};

TEST_F(WholeGame, WinsEveryLevelInOrderAndSavesExactlyWhatTheRulesGive) {
    const int carBefore = CarBoughtBeforeLevel();
    ASSERT_GT(carBefore, 1) << "the script buys no car after a win";
    GameRun run = Play(kScript, {}, kSeconds);
    const auto scenes = run.Scenes();
    ASSERT_GE(scenes.size(), 3u) << run.Tail();
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 3),
              (std::vector<std::string>{"SplashScreen", "Help", "Cover"}));
    const auto wins = Wins(run);
    std::vector<int> won, expected;
    // The coins as the rules count them, win by win: each purchase must find its price there.
    int coins = rules.startingCoins();
    EXPECT_GE(coins, Table(rules, "scene2_money")) << "the map is bought with the starting coins";
    coins -= Table(rules, "scene2_money");
    for (const auto& win : wins) {
        won.push_back(win.level);
        const auto level = rules.FindLevel(win.level);
        ASSERT_TRUE(level);
        EXPECT_EQ(win.stars, LevelRules::StarsFor(*level, win.timeLeft)) << "level " << win.level;
        EXPECT_GE(win.stars, 1) << "level " << win.level;
        if (win.level == carBefore) {
            EXPECT_GE(coins, Table(rules, "car2_money")) << "the car is bought before level " << carBefore;
            coins -= Table(rules, "car2_money");
        }
        coins += LevelRules::Payout(*level, 0, win);
        EXPECT_EQ(win.coinsAfter, coins) << "level " << win.level;
    }
    for (int n = 1; rules.FindLevel(n); ++n) expected.push_back(n);
    ASSERT_EQ(won, expected) << run.Tail(80);
    Entries changes = ProgressAfter(wins, true, true);
    EXPECT_TRUE(Same(changes["UserData_money"], coins)) << "the payouts of the saved progress are the ones logged";
    changes["UserData_nowlevel"] = expected.back();
    changes["UserData_nowScene"] = std::string("scene2");
    changes["UserData_nowcar"] = std::string("car1");  // shown again after the purchase
    ExpectProgress(changes);
}

// The whole game killed outright at a moment of its run, then started again. The output says
// how far the run got: every win logged but the last is saved (the last too once a scene has
// loaded after it), the map once the garage has loaded, the car once the level after its
// purchase has. What is saved must be the progress of exactly such a moment, nothing more
// than the log shows and nothing lost, and the restart loads it unchanged.
class WholeGameKilled : public WholeGame, public ::testing::WithParamInterface<GameRun::KillPoint> {
protected:
    // "" when `saved` is the progress of a moment the output allows, else what is wrong.
    std::string NotReachable(const Entries& saved, const GameRun& run, int carBefore) const {
        const auto wins = Wins(run);
        size_t lastCoins = 0, lastLoad = 0;
        int garages = 0, levels = 0;
        for (size_t i = 0; i < run.lines.size(); ++i) {
            const std::string& line = run.lines[i];
            if (line.rfind("Coins: ", 0) == 0) lastCoins = i;
            if (line.rfind("Loaded scene ", 0) == 0) lastLoad = i;
            if (line == "Loaded scene Garage") ++garages;
            if (line == "Loaded scene ingame") ++levels;
        }
        const size_t logged = wins.size();
        const size_t surelySaved = logged == 0 || lastLoad > lastCoins ? logged : logged - 1;
        std::string nearest;
        for (size_t j = surelySaved; j <= logged; ++j) {
            const std::vector<LevelRules::Win> done(wins.begin(), wins.begin() + j);
            const int won = static_cast<int>(j);
            for (bool map : {false, true}) {
                if (!map && (j > 0 || garages > 0)) continue;
                for (bool car : {false, true}) {
                    // Bought between the win before its level and that level's load.
                    const bool carSure = won >= carBefore || levels >= carBefore, carPossible = won >= carBefore - 1;
                    if (car ? !carPossible : carSure) continue;
                    Entries expected = ProgressAfter(done, map, car);
                    // The choices a player makes between those moments: the level chosen
                    // (the last one won or the next), the map and the car shown.
                    auto choice = [&](const std::string& key, const std::vector<engine::PrefValue>& allowed) {
                        const auto now = rules.Effective(saved, key);
                        for (const auto& value : allowed)
                            if (Same(now, value)) {
                                expected[key] = value;
                                return;
                            }
                        expected[key] = allowed.front();
                    };
                    choice("UserData_nowlevel", {std::max(won, 1), won + 1});
                    choice("UserData_nowScene", map ? std::vector<engine::PrefValue>{std::string("scene1"), std::string("scene2")}
                                                    : std::vector<engine::PrefValue>{std::string("scene1")});
                    choice("UserData_nowcar", car ? std::vector<engine::PrefValue>{std::string("car1"), std::string("car2")}
                                                  : std::vector<engine::PrefValue>{std::string("car1")});
                    const std::string difference = Difference(saved, expected);
                    if (difference.empty()) return "";
                    if (nearest.empty()) nearest = difference;
                }
            }
        }
        return "no moment of the run with " + std::to_string(logged) + " wins logged saves this; first: " + nearest;
    }
};

TEST_P(WholeGameKilled, LeavesProgressTheRulesCouldHaveMade) {
    const int carBefore = CarBoughtBeforeLevel();
    GameRun run = GameRun::PlayUntilKilled(data, PlayFolder() / kScript, kSeconds, GetParam());
    ASSERT_TRUE(run.killed) << "the run ended before " << GetParam().line << " #" << GetParam().occurrence << "\n"
                            << run.Tail();
    const Entries saved = SavedStore::Read(data);
    EXPECT_EQ(NotReachable(saved, run, carBefore), "") << run.Tail(20);

    const fs::path restart = folder.path() / "restart.txt";
    std::ofstream(restart) << "# the game started again after the kill, left on its first screens\n";
    GameRun again = GameRun::Play(data, restart, 10);
    EXPECT_EQ(again.exitCode, 0) << again.Tail();
    for (const std::string& line : again.LinesStartingWith("[error]"))
        EXPECT_EQ(line.find("Prefs"), std::string::npos) << line;
    EXPECT_EQ(Difference(SavedStore::Read(data), saved), "");
}

std::string KillPointName(const ::testing::TestParamInfo<GameRun::KillPoint>& info) {
    std::string name;
    for (char c : info.param.line)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    name += "_" + std::to_string(info.param.occurrence);
    if (info.param.after.count()) name += "_" + std::to_string(info.param.after.count()) + "ms";
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, WholeGameKilled,
    ::testing::Values(GameRun::KillPoint{"Loaded scene Garage", 1},  // just after the map's purchase
                      GameRun::KillPoint{"Coins: ", 1},              // as the first win is being saved
                      GameRun::KillPoint{"Loaded scene Garage", 9, std::chrono::milliseconds(1)},  // about the car's purchase
                      GameRun::KillPoint{"Coins: ", 17, std::chrono::milliseconds(3)},
                      GameRun::KillPoint{"Loaded scene ingame", 30, std::chrono::milliseconds(200)},  // mid-drive
                      GameRun::KillPoint{"Coins: ", 40}),
    KillPointName);

}  // namespace
}  // namespace play_test
