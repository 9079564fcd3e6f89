/*
 * Shows the storage folders and copies streaming-assets files into the promotion cache, reporting
 * each step. The reports pass through AsppendInfo, which stamps the time and adds the line to
 * infoText. TryToCacheItem starts WriteItemToCache, a coroutine that takes the files one at a time
 * over several frames. The cache's folder and the saving itself come from PromotCache.
 */
#include "dev/promotion/LogApplicationPath.h"

#include <exception>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "promotion/PromotCache.h"

namespace game {
namespace {

// 33 is the length of the longest label used, the one for streamingAssetsPath with its leading
// space, so the shorter ones are padded to match it; a longer one would be cut.
std::string Label(std::string label) {
    label.resize(33, ' ');
    return label;
}

}  // namespace

std::string LogApplicationPath::CachesDir() { return PromotSystem::PromotCache::CachesDir(); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, std::span<const uint8_t> data) {
    return PromotSystem::PromotCache::SaveFileToCachesDir(fileName, data, false);
}

void LogApplicationPath::Update() {
    if (timeText) timeText->text = engine::Format(timeFormat, engine::Time::realtimeSinceStartup());
}

void LogApplicationPath::OpenCacheFolder() { AsppendInfo(Label(" Caculate CachesDir:") + CachesDir()); }

void LogApplicationPath::LogApplicationPathInfo() {
    if (infoText) infoText->set_text("");
    AsppendInfo(Label(" Caculate CachesDir:") + CachesDir());
    AsppendInfo(Label(" Application dataPath:") + engine::Application::dataPath());
    AsppendInfo(Label(" Application temporaryCachePath:") + engine::Application::temporaryCachePath());
    AsppendInfo(Label(" Application persistentDataPath:") + engine::Application::persistentDataPath());
    AsppendInfo(Label(" Application streamingAssetsPath:") + engine::Application::streamingAssetsPath());
}

// Without an infoText the line goes to the error log instead, so the report still appears
// somewhere.
void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + engine::ToText(engine::Time::realtimeSinceStartup());
    if (infoText)
        infoText->set_text(infoText->text() + "\n" + line);
    else
        engine::Debug::LogError(line, gameObject());
}

// The coroutine takes the list by value, so it walks its own copy and a change to ItemPaths during
// the waits does not disturb it.
void LogApplicationPath::TryToCacheItem() { StartCoroutine(WriteItemToCache(ItemPaths)); }

void LogApplicationPath::Reload() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

// In the editor this does nothing.
void LogApplicationPath::Quit() {
    if (!engine::Application::isEditor()) engine::Application::Quit();
}

engine::Routine LogApplicationPath::WriteItemToCache(std::vector<std::string> itemPaths) {
    const std::string count = std::to_string(itemPaths.size());
    AsppendInfo("Start ToCache Item Count:" + count);
    const std::string folder = engine::Application::streamingAssetsPath();
    for (const std::string& name : itemPaths) {
        AsppendInfo("WriteItemToCache:  " + name);
        // Only a plain cache name may be read and written: it can neither leave the
        // streaming-assets folder nor land outside the cache.
        if (!PromotSystem::PromotCache::IsValidFileName(name)) {
            AsppendInfo("WriteItemToCache:  refused, not a cache file name: " + name);
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        // This host's streaming-assets folder is a plain folder, read as a file URL as the
        // editor reads it.
        const std::string url = "file://" + folder + "/" + name;
        AsppendInfo("WriteItemToCache:  " + url);
        engine::WebRequestOptions options;
        options.fileRoot = folder;
        auto request = engine::WebRequest::Get(url, options);
        while (!request->isDone()) co_await engine::WaitForEndOfFrame();
        if (!request->error().empty()) {
            AsppendInfo("WriteItemToCache Error:" + request->error());
        } else if (CachesDir().find(folder) != std::string::npos) {
            // The test looks for the folder's path anywhere in the cache's, so a cache below the
            // folder is skipped too: /a/assets is found in /a/assets/cache.
            AsppendInfo("WriteItemToCache:  skipped, the cache is the streaming-assets folder: " + name);
        } else {
            // A save that throws a std::exception becomes a report line; uncaught, it would leave
            // the loop and the remaining names would not be tried.
            try {
                AsppendInfo("Write ToCache File :" + SaveFileToCachesDir(name, request->data()));
            } catch (const std::exception& e) {
                AsppendInfo(std::string("Write ToCache File Error:") + e.what());
            }
        }
        // Reached after a save, an error or a skip alike, so at least one wait lies between two
        // items.
        co_await engine::WaitForEndOfFrame();
    }
    AsppendInfo("End ToCache Item Count:" + count);
    co_await engine::WaitForEndOfFrame();
}

}  // namespace game
