#pragma once

#include <memory>
#include <string>
#include <vector>

#include "promotion/wire/PromotResourceType.h"
#include "promotion/wire/PromotResponseBodyGameInfo.h"
#include "promotion/wire/PromotResponseBodyResourceInfo.h"

namespace game::PromotSystem {

// A promoted game with its downloadable resources. Game records are shared: one object may
// stand in several of the manager's lists, and its resources are shared with the loaders.
class PromotResponseBodyGameInfoAndResource : public PromotResponseBodyGameInfo {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyGameInfoAndResource";

    std::vector<std::shared_ptr<PromotResponseBodyResourceInfo>> resources;

    // The game's text and the number of its resources.
    std::string ToString() const override;

    // The first resource of that type, or null. An empty resource list always logs; a
    // missing type logs only when asked to.
    std::shared_ptr<PromotResponseBodyResourceInfo> GetResource(PromotResourceType type,
                                                                bool logTargetTypeError) const;

    // Repairs a reply's game: "&amp;" in the name becomes "&", and resources the server
    // sent as null are dropped (with an error line).
    void CheckAndFixNullError();
    // Repairs every game of a list in order; a null game is dropped with an error line.
    static void CheckAndFixNullError(std::vector<std::shared_ptr<PromotResponseBodyGameInfoAndResource>>& games);

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

using PromotGameList = std::vector<std::shared_ptr<PromotResponseBodyGameInfoAndResource>>;

}  // namespace game::PromotSystem
