#pragma once

#include <optional>
#include <string>

namespace game {

// The text of the data resource "vex_data", or nothing (the resource loader logs why) when
// it cannot be read. The one place that knows how the tables are shipped, so the data
// runtime stays independent of it.
std::optional<std::string> LoadVexDataText();

}  // namespace game
