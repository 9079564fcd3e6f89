#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "promotion/PromotResourceInfoLoaderState.h"
#include "promotion/wire/PromotResponseBodyResourceInfo.h"

namespace engine {
class Sprite;
}

namespace game::PromotSystem {

// The state of one resource's download, shared by the manager's lists and the views that
// show it. Bytes are kept only once their digest matched the record's.
class PromotResourceInfoLoader {
public:
    using List = std::vector<std::shared_ptr<PromotResourceInfoLoader>>;

    explicit PromotResourceInfoLoader(std::shared_ptr<PromotResponseBodyResourceInfo> info);

    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    std::shared_ptr<PromotResponseBodyResourceInfo> resourceInfo;
    // The verified bytes; null until Success.
    std::shared_ptr<const std::vector<uint8_t>> data;

    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }

    // Takes a new record and starts over.
    void ResetInfo(std::shared_ptr<PromotResponseBodyResourceInfo> info);
    std::string GetCacheFileName() const;
    std::string GetCachesDirFilePath() const;
    // Accepts a finished download (Success, stored once in the cache) or rejects it (Failed).
    // Null or empty bytes, a missing digest, a digest mismatch, a refused file name and a
    // file that cannot be written fail.
    void SetData(const std::vector<uint8_t>* bytes);
    // A download that brought no bytes to check: Failed, with its cause on the log line.
    void SetFailed(std::string_view cause);
    // Pictures from the server are decoded only up to this size: they are shown in small
    // panels, and a server mistake must not take the game's memory.
    static constexpr int64_t kMaxPicturePixels = int64_t{2048} * 2048;

    // Lower-case hexadecimal MD5 of the bytes against `md5Text`, exactly.
    static bool CheckMd5(std::span<const uint8_t> bytes, const std::string& md5Text);

    // The picture of the bytes, decoded on first request and kept.
    std::shared_ptr<engine::Sprite> GetSprite();
    // The cached file's full path, found on first request and kept; empty when not cached.
    const std::string& GetFilePath();
    // "(id,State)".
    std::string ToString() const;

    // Failures in a row, and the real time before which a restart is held back.
    int failCount = 0;
    double retryNotBefore = 0.0;

    // Lists compare loaders by their record's resource_id and resource_type: kinds of one
    // game may share an id.
    static int IndexOf(const List& list, const PromotResponseBodyResourceInfo* info);
    static int IndexOf(const List& list, const PromotResourceInfoLoader* loader);
    static bool Contains(const List& list, const PromotResourceInfoLoader* loader) { return IndexOf(list, loader) >= 0; }
    static void AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader);
    static bool RemoveWithCheck(List& list, const PromotResourceInfoLoader* loader);

private:
    void Fail();

    std::shared_ptr<engine::Sprite> _sprite;
    std::string _filePath;
};

}  // namespace game::PromotSystem
