/*
 * Resolves the folder of downloaded promotion files on first use, then saves, looks up and prunes
 * files in it. Slot() keeps the resolved folder in a CacheSlot, and the saves, lookups and prune
 * all take it from there. A save or lookup checks the name with IsValidFileName before building a
 * path from it. A save writes under a dot-prefixed partial name and then moves the file into
 * place, which lets the prune tell a cut-short write from a finished file.
 */
#include "promotion/PromotCache.h"

#include <algorithm>

#include "platform/core/LogText.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/runtime/Engine.h"
#include "promotion/PromotDebug.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {
namespace {

constexpr std::string_view kSharedFolder = "cachePromot/";
constexpr std::string_view kPartialSuffix = ".tmp";

// The folders belong to the engine: resolved on first use in each run.
class CacheSlot final : public engine::EngineSystem {
public:
    bool resolved = false;
    std::string cachesDir;
    std::string selfCacheDir;
};

CacheSlot& Slot() {
    CacheSlot& slot = engine::Engine::Current().AddSystem<CacheSlot>();
    if (slot.resolved) return slot;
    // Set before the work is done, so a folder that cannot be created is tried once in a run and
    // not again on each lookup.
    slot.resolved = true;
    auto folders = PromotCache::FoldersFor(engine::Application::platform(), engine::Application::temporaryCachePath());
    slot.cachesDir = folders.caches;
    slot.selfCacheDir = folders.self;
    if (!engine::Directory::CreateDirectory(slot.cachesDir) || !engine::Directory::Exists(slot.cachesDir)) {
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + slot.cachesDir +
                              " Access Denied! --> Use Self Cache Folder:" + slot.selfCacheDir);
        slot.cachesDir = slot.selfCacheDir;
        // The editor's self folder has no trailing "/", and file names are appended directly.
        if (!slot.cachesDir.empty() && !slot.cachesDir.ends_with('/')) slot.cachesDir += '/';
        engine::Directory::CreateDirectory(slot.cachesDir);
    }
    PromotDebug::Log("PromotCache.CachesDir:" + slot.cachesDir);
    return slot;
}

// Plain ASCII ranges, so the locale has no say. A dot or a slash fails, which keeps a name from
// reaching into another folder.
bool IdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool Alphanumeric(char c) { return IdCharacter(c) && c != '_' && c != '-'; }

}  // namespace

PromotCache::Folders PromotCache::FoldersFor(engine::RuntimePlatform platform, const std::string& temporaryCachePath) {
    using engine::RuntimePlatform;
    const std::string& p = temporaryCachePath;
    Folders f;
    switch (platform) {
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor: {
            f.self = p;
            // Two levels are cut off: "/tmp/Maker/Game" gives parent "/tmp/Maker", then "/tmp/",
            // so caches is "/tmp/cachePromot/". With no slash at all, min turns npos into the full
            // length and caches becomes the bare shared folder name.
            std::string parent = p.substr(0, std::min(p.rfind('/'), p.size()));
            const auto last = parent.rfind('/');
            f.caches = (last == std::string::npos ? std::string() : parent.substr(0, last + 1)) + std::string(kSharedFolder);
            return f;
        }
        case RuntimePlatform::IPhonePlayer: f.caches = f.self = p + "/"; return f;
        case RuntimePlatform::Android: {
            f.caches = f.self = p + "/";
            // Cuts at the first "Android" in the path: "/sdcard/Android/data/x/cache/" gives
            // "/sdcard/cachePromot/". A path without that word stays the app's own folder.
            const auto at = f.caches.find("Android");
            if (at != std::string::npos) f.caches = f.caches.substr(0, at) + std::string(kSharedFolder);
            return f;
        }
        default:
            // Desktop players keep the cache in a folder of their own: the prune deletes every
            // file it does not keep, so it must never run over shipped content.
            f.caches = f.self = p + "/" + std::string(kSharedFolder);
            return f;
    }
}

const std::string& PromotCache::CachesDir() { return Slot().cachesDir; }
const std::string& PromotCache::SelfCacheDir() { return Slot().selfCacheDir; }

// Splits at the last dot: "4_ab.mp4" passes with stem "4_ab" and extension "mp4", while "a.b.png"
// fails because its stem still holds a dot. ".png" fails on an empty stem, "ab." on an empty
// extension; "ab" passes.
bool PromotCache::IsValidFileName(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    const std::string_view stem = fileName.substr(0, dot);
    if (stem.empty() || !std::all_of(stem.begin(), stem.end(), IdCharacter)) return false;
    if (dot == std::string_view::npos) return true;
    const std::string_view ext = fileName.substr(dot + 1);
    return !ext.empty() && ext.size() <= 8 && std::all_of(ext.begin(), ext.end(), Alphanumeric);
}

std::string PromotCache::GetCacheFullPath(const std::string& fileName) { return CachesDir() + fileName; }

// The leading dot makes a name that IsValidFileName refuses, so no stored file can share it:
// "4_ab.mp4" becomes ".4_ab.mp4.tmp".
std::string PromotCache::PartialName(const std::string& fileName) {
    return "." + fileName + std::string(kPartialSuffix);
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> bytes,
                                             bool overrideFile) {
    if (!IsValidFileName(fileName)) {
        PromotDebug::LogError("SaveFileToCachesDir refused file name:" + engine::LogText::Outside(fileName, 160));
        return {};
    }
    const std::string path = GetCacheFullPath(fileName);
    if (!overrideFile && engine::File::Exists(path)) return path;
    const std::string partial = GetCacheFullPath(PartialName(fileName));
    // The move is tried only after the write succeeds; if either step fails, the partial is
    // removed and the caller gets empty text.
    if (!engine::File::WriteAllBytes(partial, bytes) || !engine::File::Move(partial, path, true)) {
        engine::File::Delete(partial);
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path + "-> bytes:" + std::to_string(bytes.size()) +
                              " ExceptionType IOException --> Error:the file could not be written");
        return {};
    }
    return path;
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
    std::string unused;
    return CheckCachesDirFileExit(fileName, unused);
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName, std::string& fullPath) {
    // Cleared first, so a failed lookup leaves empty text; CheckCachesDirFileExitPath relies on
    // this and ignores the returned flag.
    fullPath.clear();
    if (!IsValidFileName(fileName)) return false;
    const std::string path = GetCacheFullPath(fileName);
    if (!engine::File::Exists(path)) return false;
    fullPath = path;
    return true;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    std::string path;
    CheckCachesDirFileExit(fileName, path);
    return path;
}

std::string PromotCache::FileUrl(const std::string& fullPath) {
    std::string_view rest = fullPath;
    if (rest.starts_with('/')) rest.remove_prefix(1);
    return std::string(filePathHead) + std::string(rest);
}

// Partials found here count as leftovers, so no save may be under way while this runs. A finished
// file without the video head counts as an image, whatever its extension.
void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    const std::string& dir = CachesDir();
    const std::string videoHead = std::to_string(static_cast<int>(PromotResourceType::ShortVideo)) + "_";
    std::vector<std::string> videos;
    std::vector<std::string> images;
    for (const std::string& file : engine::Directory::GetFiles(dir)) {
        const std::string name = engine::Path::GetFileName(file);
        if (name.starts_with('.') && name.ends_with(kPartialSuffix)) {
            engine::File::Delete(file);  // a write cut short: never a complete file
            continue;
        }
        (name.starts_with(videoHead) ? videos : images).push_back(file);
    }
    PromotDebug::Log("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" + std::to_string(maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::Log("Image Count:" + std::to_string(images.size()) + " maxImageCount:" + std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<std::string>& fileList, int maxCount) {
    // A limit of zero or less means no limit, not an empty folder.
    if (maxCount <= 0 || fileList.size() <= static_cast<size_t>(maxCount)) return;
    std::vector<std::pair<engine::DateTime, std::string>> byAge;
    for (const auto& file : fileList) byAge.emplace_back(engine::File::GetLastWriteTime(file), file);
    std::stable_sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Newest come first, so the surplus is at the back. With 5 files and maxCount 3, i takes the
    // values 4 and 3, and pop_back drops the entry whose file was just handled.
    for (size_t i = byAge.size(); i-- > static_cast<size_t>(maxCount);) {
        const std::string& file = byAge[i].second;
        PromotDebug::Log("Delete Cache File" + engine::Path::GetFileName(file) + " -> " +
                         engine::File::GetLastAccessTime(file).ToString());
        engine::File::Delete(file);
        byAge.pop_back();
    }
    fileList.clear();
    for (auto& entry : byAge) fileList.push_back(std::move(entry.second));
}

}  // namespace game::PromotSystem
