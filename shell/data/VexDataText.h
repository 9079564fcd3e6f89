#pragma once

#include <optional>
#include <string>

namespace game {

// The text of the data resource "vex_data": <content root>/resources/vex_data.json. The
// content root is the folder named by CARPARK_CONTENT_DIR when set, else the first folder
// named "content" found going up from the working folder, then from CARPARK_SOURCE_DIR.
// Nothing when no such file can be read. The one place that knows where the tables are
// stored, so the data runtime stays independent of how content is shipped.
std::optional<std::string> LoadVexDataText();

}  // namespace game
