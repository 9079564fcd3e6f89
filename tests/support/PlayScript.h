#pragma once

#include <fstream>
#include <string>

namespace test_support {

// The part of a play script under tests/play that drives its level: the lines below its
// "scene ingame" line (those above it tap through the menus to the level). Empty when the
// file is missing or has no such section.
inline std::string LevelDrive(const std::string& scriptName) {
    std::ifstream in(std::string(CARPARK_SOURCE_DIR) + "/tests/play/" + scriptName);
    std::string line, out;
    bool inLevel = false;
    while (std::getline(in, line)) {
        if (line.rfind("scene ", 0) == 0) {
            inLevel = line == "scene ingame";
            continue;
        }
        if (inLevel) out += line + "\n";
    }
    return out;
}

}  // namespace test_support
