#pragma once

#include <string>

namespace engine {

// The game's identity and device screen, from content/settings/app.json. A missing or
// malformed file, or a member of the wrong type, is an error line naming the file (and the
// member or place); the defaults below stand in for whatever could not be read.
struct AppSettings {
    std::string productName = "Car Park";
    std::string identifier = "com.example.carpark";
    std::string version = "1.0";
    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 160.0f;
    bool fullScreen = true;
    // The largest picture (width x height) decoded; pictures also come from a server.
    int maxImagePixels = 4096 * 4096;
    // The memory all decoded pictures may hold together, in megabytes.
    int imageBudgetMegabytes = 256;

    static AppSettings Load(const std::string& path);
};

}  // namespace engine
