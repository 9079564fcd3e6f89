#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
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
//   .png .jpg .jpeg -> TextureAsset;   .txt .bytes -> TextAsset;   .wav -> TextAsset of its bytes
class ResourceCache : public EngineSystem {
public:
    // The cache of the current engine (added on first use).
    static ResourceCache& Current();

    // Nothing, and an error line, when no file has that path or it cannot be read. With
    // `quietWhenMissing`, a path with no file gives nothing without a line (a file that is
    // there but cannot be read is still an error).
    Object* Load(std::string_view path, bool quietWhenMissing = false);
    // A share of the resource as `type`: the loaded asset itself, or what the converter for
    // `type` makes of it (a texture or a sprite from a decoded image), made once per path.
    std::shared_ptr<Object> LoadShared(std::string_view path, std::type_index type);

    // How a loaded asset becomes an asset of another type; libraries that own such types
    // (render: textures and sprites; anim: controllers from JSON; audio: clips from WAV)
    // install theirs.
    using Converter = std::function<std::shared_ptr<Object>(Object& loaded)>;
    static void SetConverter(std::type_index type, Converter converter);
    // Any file as its text (a template's JSON, a data table).
    TextAsset* LoadText(std::string_view path);
    size_t loadedCount() const { return assets_.size() + texts_.size(); }
    // The resource path an asset was loaded from (or made from, for converted shares), so a
    // reference to it can be written back as the file had it; "" for assets made in code.
    std::string PathOf(const Object* asset) const;

private:
    std::string FindFile(const std::string& path) const;
    std::unique_ptr<Object> Read(const std::string& path, const std::string& file) const;
    std::unique_ptr<Object> ReadJson(const std::string& name, const std::string& file, const std::string& text) const;

    std::unordered_map<std::string, std::shared_ptr<Object>> assets_;
    std::unordered_map<std::string, std::shared_ptr<TextAsset>> texts_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> converted_;
};

}  // namespace engine
