#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;

// The file a tree of live objects was read from, remembered object by object, so that the
// content writer can write the tree back in the file's own form: its member order, its ids
// and the way it spelled values that have not changed. Objects are known by instance id, so
// a destroyed object never lends its form to a new one.
class ContentForm {
public:
    using Json = rapidjson::Value;

    // `document` is the whole file; `objects` its object entries ("objects" of a scene, or
    // the "$template" object), matched in order to `roots` as built from it.
    ContentForm(std::unique_ptr<rapidjson::Document> document, const Json& objects, bool isScene,
                const std::vector<GameObject*>& roots);

    bool isScene() const { return isScene_; }
    // The entry an object or component was read from; nothing for one made since.
    const Json* FormOf(const Object* obj) const;
    // The live object or component the file's id names, if it still exists.
    Object* Target(const Json& id) const;

private:
    void Match(const Json& entry, GameObject& go);
    static std::string IdText(const Json& id);

    std::unique_ptr<rapidjson::Document> document_;
    bool isScene_ = false;
    std::unordered_map<int, const Json*> forms_;     // instance id -> entry
    std::map<std::string, int> ids_;                  // id text -> instance id
    std::unordered_map<int, Ref<Object>> byInstance_;  // instance id -> object, empty once destroyed
};

}  // namespace engine
