#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game::PromotSystem {

class JsonRecordReader;

// A promoted game as the views show it: title, store link, price and ratings.
class PromotResponseBodyGameInfo {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyGameInfo";

    std::string name;
    std::string game_id;
    std::string price;  // empty: a free download
    std::string url;    // the game's store link
    bool interstitial = false;
    std::string install;  // install count as display text, e.g. "10,000 - 50,000"
    double rating_value = 0.0;
    std::string rating_count;

    virtual ~PromotResponseBodyGameInfo() = default;

    // "game_id, name, url".
    virtual std::string ToString() const;
    // "(4.5)".
    std::string GetRatingValueShowString() const;
    // "(1,234)", or empty when there is no count.
    std::string GetRatingCountShowString() const;
    // "(10,000)" of "10,000 - 50,000": the part before the first "-", trimmed; empty when
    // there is no install text.
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
