#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextAsset.h"

namespace engine {

// Assets by resource path under content/resources/, without the extension
// ("Level/Level1", "vex_data"); loaded once per engine, then served from the cache.
class Resources {
public:
    // Nothing, and an error line, when there is no such resource or it cannot be read.
    static Object* Load(std::string_view path) { return ResourceCache::Current().Load(path); }

    // As Load, but a path with no file is a normal answer, not an error: for callers that
    // fall back to something else when a resource is absent.
    static Object* TryLoad(std::string_view path) { return ResourceCache::Current().Load(path, true); }
    template <class T>
    static T* TryLoad(std::string_view path) {
        return Typed<T>(path, TryLoad(path));
    }

    // As Load, but nothing (and an error line) when the resource is of another type.
    // Load<TextAsset> reads any file as text.
    template <class T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_same_v<T, TextAsset>) return ResourceCache::Current().LoadText(path);
        else return Typed<T>(path, Load(path));
    }

private:
    template <class T>
    static T* Typed(std::string_view path, Object* asset) {
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        const Object& loaded = *asset;
        if (!typed)
            Debug::LogError("Resources.Load: \"" + std::string(path) + "\" is a " +
                            TypeRegistry::Current().NameOf(typeid(loaded)) + "; " +
                            TypeRegistry::Current().NameOf(typeid(T)) + " was asked for");
        return typed;
    }
};

}  // namespace engine
