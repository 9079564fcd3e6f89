#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"

namespace game::PromotSystem {

// The folder of downloaded promotion files: flat, one file per resource, named by the
// resource's cache file name, written once and read back through a file URL. On Android's
// external storage the folder is shared by every game of the maker; elsewhere it is a
// folder of its own inside the app's cache. The folder is resolved once per run (engine).
class PromotCache {
public:
    // Prefix that turns a cached file's full path into a download URL.
    static constexpr std::string_view filePathHead = "file:///";

    // The folder in use, ending in "/".
    static const std::string& CachesDir();
    // The app's own folder, used when the shared one cannot be created or listed.
    static const std::string& SelfCacheDir();

    struct Folders {
        std::string caches;
        std::string self;
    };
    // Where the folders lie on `platform` given the engine's temporary-cache path.
    static Folders FoldersFor(engine::RuntimePlatform platform, const std::string& temporaryCachePath);

    // A name built from server data may name a file here only when it is a plain id of
    // [A-Za-z0-9_-] with, after its last dot, an extension of 1-8 letters or digits.
    static bool IsValidFileName(std::string_view fileName);

    static std::string GetCacheFullPath(const std::string& fileName);
    // The full path of the stored file, or empty text when the name is refused or writing
    // failed. An existing file is kept as it is unless `overrideFile`. The bytes reach the
    // real name only once all are written, so a write cut short never passes for a file.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> bytes,
                                           bool overrideFile);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static bool CheckCachesDirFileExit(const std::string& fileName, std::string& fullPath);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);
    // The file URL of a path of this folder.
    static std::string FileUrl(const std::string& fullPath);

    // Start-up prune: keeps the newest `maxVideoCount` videos ("4_...") and `maxImageCount`
    // other files; leftovers of writes cut short go too.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    // Deletes all but the newest `maxCount` files of the list (by last-write time).
    static void ClampFileCount(std::vector<std::string>& fileList, int maxCount);

private:
    static std::string PartialName(const std::string& fileName);
};

}  // namespace game::PromotSystem
