#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace game::MobileScreenshot {

class MobileScreenshotManager;

// One screenshot file: its path, and its picture and sprite once loaded. Records are shared
// (std::shared_ptr) between the manager's list, the gallery and the preview. Two records are
// equal when their paths are; that equality is not a hash key, so records are kept in
// lists, never in hash containers.
class ScreenshotData {
public:
    std::shared_ptr<engine::Texture2D> tex;
    std::shared_ptr<engine::Sprite> sprite;
    std::string path;

    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    // The one shared record without a path.
    static const std::shared_ptr<ScreenshotData>& Empty();
    static bool IsNullOrEmpty(const ScreenshotData* data) { return !data || data->path.empty(); }
    static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& data) { return IsNullOrEmpty(data.get()); }
    // No record equals only no record.
    static bool Equals(const ScreenshotData* a, const ScreenshotData* b);
    friend bool operator==(const ScreenshotData& a, const ScreenshotData& b) { return a.path == b.path; }

    // The file name: the text after the path's last folder separator.
    std::string shotFileName() const;

    // The sprite of the picture, reading the file when the picture is not in memory; nothing
    // for a record without a file, or when the file does not decode. Without a manager
    // nothing is read (the manager gives the size to read at).
    std::shared_ptr<engine::Sprite> Load(const MobileScreenshotManager* manager);
    // Nothing when the file cannot be read or decoded.
    static std::shared_ptr<engine::Texture2D> LoadTextureByIO(const std::string& path, engine::Vector2 size);
    // Frees the picture; the file stays and is read again on the next Load.
    void Dispose();
};

using ScreenshotDataPtr = std::shared_ptr<ScreenshotData>;

}  // namespace game::MobileScreenshot
