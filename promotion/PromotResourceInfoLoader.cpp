/*
 * Holds the outcome of one resource's download and turns its bytes into a picture or a file path
 * on request. SetData is the gate: it checks the file name, the bytes and their digest, stores the
 * file, and only then moves to Success. Each rejection ends in Fail, which drops the bytes.
 * GetSprite and GetFilePath give nothing new before Success. The static list helpers identify a
 * loader by its record, not by its address.
 */
#include "promotion/PromotResourceInfoLoader.h"

#include "platform/core/LogText.h"
#include "platform/core/Rect.h"
#include "platform/io/Digest.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {

using State = PromotResourceInfoLoaderState;

PromotResourceInfoLoader::PromotResourceInfoLoader(std::shared_ptr<PromotResponseBodyResourceInfo> info)
    : resourceInfo(std::move(info)) {}

// Clears whatever was derived from the old record, so an old picture or path cannot be shown for
// the new one. The failure count and hold-back go too, so the new record may be fetched at once.
void PromotResourceInfoLoader::ResetInfo(std::shared_ptr<PromotResponseBodyResourceInfo> info) {
    resourceInfo = std::move(info);
    state = State::None;
    data.reset();
    _sprite.reset();
    _filePath.clear();
    failCount = 0;
    retryNotBefore = 0.0;
}

std::string PromotResourceInfoLoader::GetCacheFileName() const {
    return resourceInfo ? resourceInfo->GetCacheFileName() : std::string();
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    return PromotCache::CheckCachesDirFileExitPath(GetCacheFileName());
}

bool PromotResourceInfoLoader::CheckMd5(std::span<const uint8_t> bytes, const std::string& md5Text) {
    std::string computed = engine::Digest::Md5Hex(bytes);
    // MD5 text has 32 digits. Should leading zeros be missing, a 30-character result gets two
    // zeros in front, as the comparison is exact.
    if (computed.size() < 32) computed.insert(0, 32 - computed.size(), '0');
    if (computed == md5Text) return true;
    PromotDebug::Log("FileMD5:" + md5Text + ", current md5 " + computed);
    return false;
}

// Leaves failCount alone: the queue counts a failure when it settles the download, so a rejected
// cache file that is then fetched successfully costs nothing.
void PromotResourceInfoLoader::Fail() {
    data.reset();
    state = State::Failed;
}

void PromotResourceInfoLoader::SetData(const std::vector<uint8_t>* bytes) {
    const std::string name = GetCacheFileName();
    // The name is checked before anything else because it becomes part of a path on disk. A loader
    // without a record skips this test and is rejected further down.
    if (resourceInfo && !PromotCache::IsValidFileName(name)) {
        PromotDebug::LogError("PromotCache --> refused cache file name:" + engine::LogText::Outside(name, 160) + " of " +
                              resourceInfo->ToString());
        Fail();
        return;
    }
    if (!bytes || bytes->empty()) {
        SetFailed("no bytes");
        return;
    }
    // A record without a digest is refused, since its bytes could not be verified.
    if (!resourceInfo || resourceInfo->md5.empty() || !CheckMd5(*bytes, resourceInfo->md5)) {
        PromotDebug::LogError("Error Data File MD5" + (resourceInfo ? resourceInfo->ToString() : std::string()));
        Fail();
        return;
    }
    // The bytes belong to the caller's request, so the loader keeps a copy of its own.
    auto verified = std::make_shared<const std::vector<uint8_t>>(*bytes);
    _filePath = PromotCache::SaveFileToCachesDir(name, *verified, false);
    // Bytes that could not be stored would be fetched again on every start; the cache line
    // says why.
    if (_filePath.empty()) {
        Fail();
        return;
    }
    // Set only after the file was stored, so Success from here means that both the bytes and the
    // cached file exist.
    data = std::move(verified);
    state = State::Success;
}

void PromotResourceInfoLoader::SetFailed(std::string_view cause) {
    // Logged before Fail, so a loader without a record still shows the state it was in when the
    // failure came.
    PromotDebug::LogError("PromotCache --> download failed (" + std::string(cause) + ")" +
                          (resourceInfo ? resourceInfo->ToString() : ToString()));
    Fail();
}

std::shared_ptr<engine::Sprite> PromotResourceInfoLoader::GetSprite() {
    if (_sprite || state != State::Success) return _sprite;
    if (!data || data->empty()) {
        PromotDebug::LogError("Data Load Error with empty");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(512, 512, engine::TextureFormat::RGB24, false);
    // The limit is 2048 * 2048 = 4194304 pixels, and a larger picture is treated like one that
    // cannot be decoded.
    if (!texture->LoadImage(*data, false, kMaxPicturePixels)) {
        PromotDebug::LogError(engine::LogText::Outside(resourceInfo ? resourceInfo->url : std::string(), 160) +
                              "except :the image could not be decoded");
        _sprite.reset();
        // Leaving Success makes later calls return at the first test, so a broken picture is not
        // decoded again on each request.
        Fail();
        return nullptr;
    }
    // The size is read after decoding and not taken from the 512 by 512 the texture starts with.
    // The pivot lies in the centre.
    _sprite = engine::Sprite::Create(texture,
                                     engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height())),
                                     engine::Vector2(0.5f, 0.5f));
    return _sprite;
}

// SetData normally fills the path already, so the lookup only serves a successful loader whose
// path is still empty. The result refers to a member and changes with ResetInfo.
const std::string& PromotResourceInfoLoader::GetFilePath() {
    if (_filePath.empty() && state == State::Success) {
        if (!data || data->empty()) PromotDebug::LogError("Data Load Error with empty");
        else _filePath = GetCachesDirFilePath();
    }
    return _filePath;
}

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + (resourceInfo ? resourceInfo->resource_id : std::string()) + "," +
           PromotResourceInfoLoaderStateName(state) + ")";
}

// Returns the first match, or -1. Empty entries and loaders without a record are passed over.
int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResponseBodyResourceInfo* info) {
    if (!info) return -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->resourceInfo && list[i]->resourceInfo->resource_id == info->resource_id &&
            list[i]->resourceInfo->resource_type == info->resource_type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PromotResourceInfoLoader::IndexOf(const List& list, const PromotResourceInfoLoader* loader) {
    return loader ? IndexOf(list, loader->resourceInfo.get()) : -1;
}

void PromotResourceInfoLoader::AddWithCheck(List& list, const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    if (loader && !Contains(list, loader.get())) list.push_back(loader);
}

// May remove a different object than the one passed in, if both records share id and type.
bool PromotResourceInfoLoader::RemoveWithCheck(List& list, const PromotResourceInfoLoader* loader) {
    const int i = IndexOf(list, loader);
    if (i < 0) return false;
    list.erase(list.begin() + i);
    return true;
}

}  // namespace game::PromotSystem
