/*
 * Extends a game record with its list of resources: it reads and writes that list, finds a
 * resource by type and repairs what the server sent. ReadJson fills the record as it arrived, and
 * CheckAndFixNullError is a separate step, so until that has run the list may hold null entries.
 * The static overload walks a whole list of games and applies the same repair to each.
 */
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

#include <exception>

#include "promotion/PromotDebug.h"
#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so nothing is decoded twice: "&amp;amp;"
    // becomes "&amp;" and stays so.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return PromotResponseBodyGameInfo::ToString() + " " + std::to_string(resources.size());
}

std::shared_ptr<PromotResponseBodyResourceInfo> PromotResponseBodyGameInfoAndResource::GetResource(
    PromotResourceType type, bool logTargetTypeError) const {
    if (resources.empty()) {
        PromotDebug::PrintMessage(name + " Empty Resource List, Require " + PromotResourceTypeName(type));
        return nullptr;
    }
    // The list may not have been repaired yet, so null entries are stepped over.
    for (const auto& r : resources)
        if (r && r->resource_type == type) return r;
    if (logTargetTypeError)
        PromotDebug::PrintMessage(name + " Not Find Target Resource type " + PromotResourceTypeName(type));
    return nullptr;
}

void PromotResponseBodyGameInfoAndResource::CheckAndFixNullError() {
    try {
        // Each run decodes one level, so a second run on the same record can change the name
        // again.
        if (!name.empty() && name.find("&amp;") != std::string::npos) ReplaceAll(name, "&amp;", "&");
        const auto before = resources.size();
        std::erase(resources, nullptr);
        if (resources.size() != before)
            PromotDebug::LogError(" CheckAndFixNullError " + name + " Exception " +
                                  std::to_string(before - resources.size()) + " null resource(s) dropped");
    } catch (const std::exception& e) {
        PromotDebug::LogError(" CheckAndFixNullError " + name + " Exception " + e.what());
    }
}

void PromotResponseBodyGameInfoAndResource::CheckAndFixNullError(PromotGameList& games) {
    try {
        for (size_t i = 0; i < games.size();) {
            if (!games[i]) {
                PromotDebug::LogError("List CheckAndFixNullError  Exception null game at " + std::to_string(i) +
                                      " dropped");
                // The next game moves into slot i, so i stays put. Logged positions are those of
                // the shortened list: nulls at 0 and 1 both report 0.
                games.erase(games.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            games[i]->CheckAndFixNullError();
            ++i;
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("List CheckAndFixNullError  Exception ") + e.what());
    }
}

void PromotResponseBodyGameInfoAndResource::ReadJson(const JsonRecordReader& in) {
    PromotResponseBodyGameInfo::ReadJson(in);
    in.RecordList("resources", resources);
}

void PromotResponseBodyGameInfoAndResource::WriteJson(nlohmann::ordered_json& out) const {
    PromotResponseBodyGameInfo::WriteJson(out);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& r : resources) {
        // A null entry is written as JSON null, which keeps the count and positions of the list.
        if (!r) {
            list.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        r->WriteJson(element);
        list.push_back(std::move(element));
    }
    out["resources"] = std::move(list);
}

}  // namespace game::PromotSystem
