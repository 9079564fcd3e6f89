/*
 * Moves one game's store details between JSON and its record, and builds the bracketed rating,
 * rating count and install texts for display.
 */
#include "promotion/wire/PromotResponseBodyGameInfo.h"

#include "platform/core/Format.h"
#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {
namespace {

std::string Trim(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(space);
    // Blank text returns early, since the length computed below needs a first character to count
    // from.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(space);
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::string PromotResponseBodyGameInfo::ToString() const { return game_id + ", " + name + ", " + url; }

// A rating of zero still produces a text, unlike an empty count or install value, which gives an
// empty string without brackets.
std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    return engine::Format("({0:f1})", rating_value);
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return {};
    const auto dash = install.find('-');
    // Only the part before the first dash is shown, so 1000 - 5000 becomes (1000); a value without
    // a dash is shown whole and untrimmed.
    const std::string shown = dash == std::string::npos ? install : Trim(std::string_view(install).substr(0, dash));
    return "(" + shown + ")";
}

void PromotResponseBodyGameInfo::ReadJson(const JsonRecordReader& in) {
    in.Text("name", name);
    in.Text("game_id", game_id);
    in.Text("price", price);
    // Link, not Text, because Text would cut an address longer than 256 bytes and leave one that
    // no longer leads to the same place.
    in.Link("url", url);
    in.Bool("interstitial", interstitial);
    in.Text("install", install);
    in.Double("rating_value", rating_value);
    in.Text("rating_count", rating_count);
}

// Writes the same member names that ReadJson reads, so a renamed member has to change in both.
void PromotResponseBodyGameInfo::WriteJson(nlohmann::ordered_json& out) const {
    out["name"] = name;
    out["game_id"] = game_id;
    out["price"] = price;
    out["url"] = url;
    out["interstitial"] = interstitial;
    out["install"] = install;
    out["rating_value"] = rating_value;
    out["rating_count"] = rating_count;
}

}  // namespace game::PromotSystem
