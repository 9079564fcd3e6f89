#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class TextAsset;

// The engine's loaded resources, one per resource path, alive as long as the engine. Files
// live under content/resources/ and are named without their extension:
//   .json  {"$template": OBJECT} -> ObjectTemplate; {"$data": {"type", "fields"}} -> the data
//          type; any other JSON -> TextAsset
//   .png .jpg .jpeg -> TextureAsset;   .txt .bytes -> TextAsset
class ResourceCache : public EngineSystem {
public:
    // The cache of the current engine (added on first use).
    static ResourceCache& Current();

    // Nothing, and an error line, when no file has that path or it cannot be read.
    Object* Load(std::string_view path);
    // Any file as its text (a template's JSON, a data table).
    TextAsset* LoadText(std::string_view path);
    size_t loadedCount() const { return assets_.size() + texts_.size(); }

private:
    std::string FindFile(const std::string& path) const;
    std::unique_ptr<Object> Read(const std::string& path, const std::string& file) const;
    std::unique_ptr<Object> ReadJson(const std::string& name, const std::string& file, const std::string& text) const;

    std::unordered_map<std::string, std::unique_ptr<Object>> assets_;
    std::unordered_map<std::string, std::unique_ptr<TextAsset>> texts_;
};

}  // namespace engine
