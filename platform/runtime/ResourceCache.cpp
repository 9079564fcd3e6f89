/*
 * Turns a resource path into one cached asset. The path is normalised, the content folders are
 * searched for a file, and the file's extension and, for JSON, its marker key decide what is
 * built. Three maps hold the results: assets as first read, plain texts of files asked for as
 * text, and shares converted to another type from the first map's entries. The maps own the
 * objects, and an entry destroyed by hand is read or made again on the next request. Failures are
 * not stored, so a later request tries the file again.
 */
#include "platform/runtime/ResourceCache.h"

#include "platform/core/Debug.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/File.h"
#include "platform/io/ImageCodec.h"
#include "platform/io/Path.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FieldWriter.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/runtime/TextAsset.h"
#include "platform/runtime/TextureAsset.h"

namespace engine {
namespace {

// The order decides when several files share a path: with a.json and a.png in one folder, "a" is
// a.json.
constexpr const char* kExtensions[] = {".json", ".png", ".jpg", ".jpeg", ".txt", ".bytes", ".wav"};

// "Level/Level1" as given, without a leading slash; nothing for paths leaving the folder.
std::optional<std::string> Normalise(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return std::nullopt;
    std::string out(path);
    // A ".." counts only as a whole path part: "../a", "a/../b" and "a/.." are refused, while
    // "a..b" passes.
    if (out == ".." || out.starts_with("../") || out.find("/../") != std::string::npos || out.ends_with("/.."))
        return std::nullopt;
    return out;
}

void LogMissing(const std::string& path) {
    Debug::LogError("Resources.Load: no resource \"" + path + "\" (looked for " + Content::ResourcePath(path) +
                    " with .json, .png, .jpg, .txt, .bytes or .wav)");
}

}  // namespace

ResourceCache& ResourceCache::Current() { return Engine::Current().AddSystem<ResourceCache>(); }

std::string ResourceCache::FindFile(const std::string& path) const {
    // The main content folder first, so development content never shadows what ships.
    for (const std::string& root : Content::Roots()) {
        const std::string base = Path::Combine(Path::Combine(root, "resources"), path);
        // The folder outranks the extension: a.wav under the first root is taken before a.json
        // under the second.
        for (const char* ext : kExtensions)
            if (File::Exists(base + ext)) return base + ext;
    }
    return {};
}

// Works on the normalised path, so "/Level/Level1" and "Level/Level1" share one entry and give the
// same object.
Object* ResourceCache::Load(std::string_view requested, bool quietWhenMissing) {
    auto path = Normalise(requested);
    if (!path) {
        Debug::LogError("Resources.Load: \"" + std::string(requested) + "\" is not a resource path");
        return nullptr;
    }
    if (auto it = assets_.find(*path); it != assets_.end()) {
        if (it->second->alive()) return it->second.get();
        assets_.erase(it);  // destroyed by hand: read it again
    }
    std::string file = FindFile(*path);
    if (file.empty()) {
        if (!quietWhenMissing) LogMissing(*path);
        return nullptr;
    }
    std::unique_ptr<Object> asset = Read(*path, file);
    if (!asset) return nullptr;
    // Taken before the move below, which leaves `asset` empty; the cache keeps the ownership.
    Object* raw = asset.get();
    assets_.emplace(*path, std::move(asset));
    return raw;
}

namespace {
// A function-local static is built on first use, so a converter can be installed even from another
// file's static initialiser. The table belongs to the process, not to one cache.
std::map<std::type_index, ResourceCache::Converter>& Converters() {
    static std::map<std::type_index, ResourceCache::Converter> converters;
    return converters;
}
}  // namespace

// A second converter for a type replaces the first, but live shares already in converted_ are
// still handed out.
void ResourceCache::SetConverter(std::type_index type, Converter converter) { Converters()[type] = std::move(converter); }

std::shared_ptr<Object> ResourceCache::LoadShared(std::string_view requested, std::type_index type) {
    Object* loaded = Load(requested);
    if (!loaded) return nullptr;
    // Load gave an object, so the path is valid and assets_ holds the object under this same key.
    const std::string path = *Normalise(requested);
    auto conv = Converters().find(type);
    // Without a converter the loaded asset is returned whatever its type, so the caller has to
    // check it. The exact dynamic type is compared, so an asset of a class derived from `type`
    // still goes to the converter.
    if (conv == Converters().end() || std::type_index(typeid(*loaded)) == type) return assets_[path];
    auto key = std::make_pair(path, type);
    if (auto it = converted_.find(key); it != converted_.end() && it->second->alive()) return it->second;
    std::shared_ptr<Object> made = conv->second(*loaded);
    if (!made) {
        Debug::LogError("Resources.Load: \"" + path + "\" cannot be made into a " +
                        TypeRegistry::Current().NameOf(type));
        return nullptr;
    }
    // Assignment rather than emplace: a destroyed share may still sit under this key, and emplace
    // would keep it.
    converted_[key] = made;
    return made;
}

// Compares addresses through the three maps entry by entry, so the cost grows with the number of
// loaded assets.
std::string ResourceCache::PathOf(const Object* asset) const {
    if (!asset) return {};
    for (const auto& [path, loaded] : assets_)
        if (loaded.get() == asset) return path;
    for (const auto& [key, made] : converted_)
        if (made.get() == asset) return key.first;
    for (const auto& [path, text] : texts_)
        if (text.get() == asset) return path;
    return {};
}

// Keeps its texts apart from assets_, because a path may be wanted both ways: a template file is
// an ObjectTemplate in assets_, while its JSON goes into texts_. Such a path counts twice in
// loadedCount.
TextAsset* ResourceCache::LoadText(std::string_view requested) {
    auto path = Normalise(requested);
    if (!path) {
        Debug::LogError("Resources.Load: \"" + std::string(requested) + "\" is not a resource path");
        return nullptr;
    }
    // A file that Load already holds as text is reused; an asset of another type falls through to
    // the texts and then the file.
    if (auto it = assets_.find(*path); it != assets_.end() && it->second->alive())
        if (auto* text = dynamic_cast<TextAsset*>(it->second.get())) return text;
    if (auto it = texts_.find(*path); it != texts_.end()) {
        if (it->second->alive()) return it->second.get();
        texts_.erase(it);
    }
    std::string file = FindFile(*path);
    if (file.empty()) {
        LogMissing(*path);
        return nullptr;
    }
    auto text = File::ReadAllText(file);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>(Path::GetFileNameWithoutExtension(*path), std::move(*text));
    TextAsset* raw = asset.get();
    texts_.emplace(*path, std::move(asset));
    return raw;
}

// The type follows the extension of the file found, while the name comes from the resource path:
// "Skin/a" found as a.png becomes a TextureAsset named "a".
std::unique_ptr<Object> ResourceCache::Read(const std::string& path, const std::string& file) const {
    const std::string name = Path::GetFileNameWithoutExtension(path);
    const std::string ext = Path::GetExtension(file);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        auto bytes = File::ReadAllBytes(file);
        if (!bytes) return nullptr;
        auto image = ImageCodec::Decode(*bytes);
        if (!image) {
            Debug::LogError(file + ": not a readable image");
            return nullptr;
        }
        return std::make_unique<TextureAsset>(name, std::move(*image));
    }
    if (ext == ".wav") {  // kept as stored; the audio library makes clips of it
        auto bytes = File::ReadAllBytes(file);
        if (!bytes) return nullptr;
        return std::make_unique<TextAsset>(name, std::string(bytes->begin(), bytes->end()));
    }
    auto text = File::ReadAllText(file);
    if (!text) return nullptr;
    if (ext == ".json") return ReadJson(name, file, *text);
    // Only .txt and .bytes get here, as FindFile tries no other extensions than those and the ones
    // handled above.
    return std::make_unique<TextAsset>(name, std::move(*text));
}

// Null is for text that does not parse, a wrong overall shape or an unusable type. Smaller faults
// are reported through the reader and the asset is still returned.
std::unique_ptr<Object> ResourceCache::ReadJson(const std::string& name, const std::string& file,
                                                const std::string& text) const {
    auto doc = ObjectTreeReader::Parse(text, file);
    if (!doc) return nullptr;
    const TypeRegistry& types = TypeRegistry::Current();
    ObjectTreeReader reader(file, types);
    const auto templ = doc->IsObject() ? doc->FindMember("$template") : doc->MemberEnd();
    if (doc->IsObject() && templ != doc->MemberEnd()) {
        // Extra keys cost an error line but do not stop the template from being read.
        if (doc->MemberCount() != 1) reader.Error("", "a template file holds \"$template\" only");
        auto tree = reader.ReadTemplate(templ->value, "/$template");
        if (!tree) return nullptr;
        return std::make_unique<ObjectTemplate>(name, std::move(*tree));
    }
    const auto dataIt = doc->IsObject() ? doc->FindMember("$data") : doc->MemberEnd();
    if (doc->IsObject() && dataIt != doc->MemberEnd()) {
        const auto& data = dataIt->value;
        if (doc->MemberCount() != 1) reader.Error("", "a data file holds \"$data\" only");
        auto typeIt = data.IsObject() ? data.FindMember("type") : data.MemberEnd();
        if (!data.IsObject() || typeIt == data.MemberEnd() || !typeIt->value.IsString()) {
            reader.Error("/$data", "a data asset needs {\"type\": NAME, \"fields\": {...}}");
            return nullptr;
        }
        std::string typeName(ObjectTreeReader::Text(typeIt->value));
        const TypeInfo* type = types.Find(typeName);
        const TypeInfo* base = types.Of<DataAsset>();
        // Being registered is not enough: the type needs a factory and must descend from
        // DataAsset, so naming a component type is refused here.
        if (!type || !type->objectFactory || !base || !type->IsA(base)) {
            reader.Error("/$data/type", "\"" + typeName + "\" is not a registered data asset type");
            return nullptr;
        }
        std::unique_ptr<Object> asset = type->objectFactory();
        asset->set_name(name);
        // Fields are optional, and those the file leaves out keep the values the factory gave
        // them. The reader first checks the values against the type, then the writer puts them
        // into the asset one by one.
        if (auto fields = data.FindMember("fields"); fields != data.MemberEnd()) {
            auto values = reader.ReadDataFields(fields->value, *type, "/$data/fields");
            FieldWriter writer({}, file);
            for (const auto& f : values) writer.Write(*asset, f);
        }
        // Runs after the asset is filled, so a misplaced key costs an error line and not the
        // asset: a "speed" beside "type" is reported at /$data/speed.
        for (const auto& m : data.GetObject()) {
            std::string key(ObjectTreeReader::Text(m.name));
            if (key != "type" && key != "fields") reader.Error("/$data/" + ObjectTreeReader::Escape(key), "unknown key \"" + key + "\"");
        }
        return asset;
    }
    // An object with neither marker key keeps its text exactly as read, so whoever asked for it
    // can parse its own format.
    return std::make_unique<TextAsset>(name, text);
}

}  // namespace engine
