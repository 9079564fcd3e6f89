/*
 * Computes from the JSON data table what a win earns and which progress a store stands for, and
 * parses the log lines of a win. The constructor loads the table once and gathers its record names
 * in items_, against which keys such as "level2_nowStars" are split into record and field. To
 * check a win, ParseWin reads it from the log, FindLevel supplies the level's thresholds, and
 * StarsFor and Payout give the expected stars and coins.
 */
#include "tests/play/LevelRules.h"

#include <cstdlib>
#include <fstream>
#include <regex>

namespace play_test {

LevelRules::LevelRules() {
    std::ifstream in(std::string(CARPARK_SOURCE_DIR) + "/content/resources/vex_data.json");
    // Parsing without exceptions turns a missing or malformed file into a discarded value; items_
    // then stays empty and no level is found.
    data_ = nlohmann::ordered_json::parse(in, nullptr, false);
    if (data_.is_object())
        for (const auto& [key, value] : data_.items())
            if (key.rfind("_vexSchema", 0) != 0 && value.is_object()) items_.insert(key);
}

std::optional<LevelRules::Level> LevelRules::FindLevel(int number) const {
    const std::string key = "level" + std::to_string(number);
    // Must come before the lookup: operator[] on a const json does not allow a missing key.
    if (!items_.count(key)) return std::nullopt;
    const auto& record = data_[key];
    Level level;
    level.number = number;
    level.coinsPerStar = record.value("money", 0);
    level.g1st = record.value("g1st", 0.0f);
    level.g2st = record.value("g2st", 0.0f);
    level.g3st = record.value("g3st", 0.0f);
    return level;
}

int LevelRules::startingCoins() const { return data_.is_object() ? data_["UserData"].value("money", 0) : 0; }

// The field is not checked: "level1_other" counts as progress as soon as "level1" is a record,
// whereas Effective also needs the field to exist.
bool LevelRules::IsProgressKey(const std::string& key) const {
    // Item keys hold "_" themselves ("car1_Paint2"), so every split is tried.
    for (size_t at = key.find('_'); at != std::string::npos; at = key.find('_', at + 1))
        if (items_.count(key.substr(0, at))) return true;
    return false;
}

bool LevelRules::IsServiceKey(const std::string& key) {
    static const std::set<std::string> exact = {
        "hasStartUpBefore",             // the splash's first-launch flag
        "LumetraUserId",                // the analytics id, made once per install
        "MA_musicVolume", "MA_sfxVolume",  // the audio switches
        // The daily bonus panel and the five-day window.
        "DailyPanelNowDay", "NowDay", "DayNumber", "DayNumberChecked", "HasGotReward", "HasGotADsReward", "DailyBouns",
    };
    // Analytics counters are kept under their event's text ("splashscreen display times {0}").
    const bool counter = key.find(" times {0}") != std::string::npos;
    return counter || exact.count(key) || key.rfind("Rateme_", 0) == 0;
}

std::optional<engine::PrefValue> LevelRules::Effective(const Entries& store, const std::string& key) const {
    if (auto it = store.find(key); it != store.end()) return it->second;
    for (size_t at = key.find('_'); at != std::string::npos; at = key.find('_', at + 1)) {
        const std::string item = key.substr(0, at);
        if (!items_.count(item)) continue;
        const auto& record = data_[item];
        const std::string field = key.substr(at + 1);
        // "car1_Paint2_money": "car1" is an item too, but the field belongs to "car1_Paint2".
        if (!record.contains(field)) continue;
        const auto& v = record[field];
        // Saved the way the records save them: bools as 0 or 1.
        if (v.is_boolean()) return engine::PrefValue(v.get<bool>() ? 1 : 0);
        // Tested before is_number, which is true for integers too and would turn them into floats.
        if (v.is_number_integer()) return engine::PrefValue(v.get<int>());
        if (v.is_number()) return engine::PrefValue(v.get<float>());
        if (v.is_string()) return engine::PrefValue(v.get<std::string>());
        return std::nullopt;
    }
    return std::nullopt;
}

int LevelRules::StarsFor(const Level& level, float timeLeft) {
    // Each threshold passed adds one star, and equality does not pass. With 10, 20 and 30, a time
    // of 25 gives 2 stars and exactly 20 gives 1.
    return (timeLeft > level.g1st) + (timeLeft > level.g2st) + (timeLeft > level.g3st);
}

int LevelRules::Payout(const Level& level, int savedStars, const Win& win) {
    const int newStars = win.stars > savedStars ? win.stars - savedStars : 0;
    // Only stars beyond the saved ones pay, and the time is cut to whole seconds. At 100 coins per
    // star, going from 1 to 3 stars with 12.9 s left and 50 level money pays 200 + 120 + 50 = 370.
    return level.coinsPerStar * newStars + 10 * static_cast<int>(win.timeLeft) + win.levelMoney;
}

std::optional<LevelRules::Win> LevelRules::ParseWin(const std::string& winLine, const std::string& coinsLine,
                                                    std::string& error) {
    static const std::regex won(R"(^Level (\d+) won: (\d+) stars, (-?[0-9.eE+-]+) s left$)");
    // Captures just the level's own money and the final total; the star and time amounts must be
    // present but are not kept.
    static const std::regex coins(R"(^Coins: \d+ for \d+ new stars \+ \d+ for -?\d+ s \+ (-?\d+) from the level = (-?\d+)$)");
    std::smatch w, c;
    if (!std::regex_match(winLine, w, won)) {
        error = "not a win line: " + winLine;
        return std::nullopt;
    }
    if (!std::regex_match(coinsLine, c, coins)) {
        error = "not a coins line: " + coinsLine;
        return std::nullopt;
    }
    Win win;
    win.level = std::atoi(w[1].str().c_str());
    win.stars = std::atoi(w[2].str().c_str());
    win.timeLeft = std::strtof(w[3].str().c_str(), nullptr);
    win.levelMoney = std::atoi(c[1].str().c_str());
    win.coinsAfter = std::atoi(c[2].str().c_str());
    return win;
}

Entries LevelRules::WonUpTo(int n, int coins) const {
    Entries entries = {{"hasStartUpBefore", 1}};
    for (int k = 1; k <= n; ++k) {
        entries["level" + std::to_string(k) + "_nowStars"] = 3;
        // The last level has no successor in the table, so no unlock key is made for it. With n =
        // 2, levels 2 and 3 are unlocked.
        if (items_.count("level" + std::to_string(k + 1))) entries["level" + std::to_string(k + 1) + "_isunlcok"] = 1;
    }
    // For n = 0 `coins` is ignored and no money is stored, so Effective falls back to the table's
    // starting amount.
    if (n > 0) {
        entries["UserData_money"] = coins;
        entries["UserData_nowlevel"] = n;
    }
    return entries;
}

}  // namespace play_test
