#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

// The storage bench of the development scenes: shows the game's folders and copies files of
// the streaming-assets folder into the promotion cache, every step written to the info view.
class LogApplicationPath : public engine::Behaviour {
public:
    std::string timeFormat = "{0}";
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::InputField> infoText;
    std::vector<std::string> ItemPaths;

    static std::string CachesDir();
    // Writes the file once (an existing one is kept) and gives its full path, or empty text.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data);

    // The folder is shown, not opened: a local path is no link to hand to the platform.
    void OpenCacheFolder();
    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void TryToCacheItem();
    void Reload();
    void Quit();

    engine::Routine WriteItemToCache(std::vector<std::string> itemPaths);

    void Update() override;
};

}  // namespace game
