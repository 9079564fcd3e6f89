#pragma once

#include <functional>

namespace game {

// The scenery variant index of the chosen map, which the map set-up of the levels library
// keeps and which is not known here. The levels library installs the query when it
// registers its types; until then (tests of this library) the index is 0.
class MapSkinIndex {
public:
    static std::function<int()> current;

    // The query's answer; 0 when nothing is installed or the query fails.
    static int Current();
};

}  // namespace game
