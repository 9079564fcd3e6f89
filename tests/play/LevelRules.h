#pragma once

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/play/SavedStore.h"

namespace play_test {

// What the level rule saves, worked out from the shipped data tables: the stars a remaining
// time earns, the coins a win pays, and which stored keys belong to the player's progress.
class LevelRules {
public:
    struct Level {
        int number = 0;
        int coinsPerStar = 0;
        float g1st = 0, g2st = 0, g3st = 0;
    };
    // What a win logs: its level, stars and remaining time, and the level's own coins.
    struct Win {
        int level = 0;
        int stars = 0;
        float timeLeft = 0;
        int levelMoney = 0;
        int coinsAfter = 0;  // the player's coins once it is paid, as the game counted them
    };

    LevelRules();  // reads content/resources/vex_data.json of the source tree

    std::optional<Level> FindLevel(int number) const;
    int startingCoins() const;
    // Whether `key` is a field of a data record ("<item>_<field>"), i.e. saved progress.
    bool IsProgressKey(const std::string& key) const;
    // Keys other parts of the game write on any run (settings, counters, ids); a change of
    // one of them says nothing about the progress.
    static bool IsServiceKey(const std::string& key);
    // A progress key's value as the game reads it: the stored one, else the table's.
    std::optional<engine::PrefValue> Effective(const Entries& store, const std::string& key) const;

    static int StarsFor(const Level& level, float timeLeft);
    // The coins a win pays over the stars already saved for the level.
    static int Payout(const Level& level, int savedStars, const Win& win);

    // The level won in a run's output: the rule's win line and coin line. Empty when the
    // output holds no win; `error` says what is wrong when they are there but malformed.
    static std::optional<Win> ParseWin(const std::string& winLine, const std::string& coinsLine, std::string& error);

    // "levels 1..n won" as the game stores it: every one with three stars, each next level
    // unlocked, the player back from the last win with `coins`, past the first launch.
    Entries WonUpTo(int n, int coins) const;

private:
    nlohmann::ordered_json data_;
    std::set<std::string> items_;
};

}  // namespace play_test
