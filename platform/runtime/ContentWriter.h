#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <rapidjson/document.h>

#include "platform/core/TypeInfo.h"

namespace engine {

class Component;
class ContentForm;
class GameObject;
class Object;
class Transform;

// Writes live object trees in the form ObjectTreeReader reads, so that reading what it
// wrote gives the same objects, and writing that again gives the same bytes. With the form
// of the file the tree came from, the file's member order, ids and spellings of unchanged
// values are kept, and defaults are left out unless the file wrote them. References inside
// the tree become local ids (new ones where the file had none), references to assets their
// resource paths; anything else cannot be saved and is an error line (written as null).
class ContentWriter {
public:
    explicit ContentWriter(const ContentForm* form = nullptr);
    ~ContentWriter();

    // {"objects": [...]} of these roots, and {"$template": ...} of one root; pretty-printed
    // with one blank per level, ending in a newline.
    std::string WriteScene(const std::vector<GameObject*>& roots);
    std::string WriteTemplate(GameObject& root);

    int errorCount() const { return errors_; }

private:
    using Json = rapidjson::Value;

    void Prepare(const std::vector<GameObject*>& roots);
    Json ObjectEntry(GameObject& go);
    Json TransformEntry(Transform& t, const Json* form);
    Json Components(GameObject& go);
    Json ComponentEntry(Component& c);
    Json Fields(Component& c, const TypeInfo& type, const Json* form);
    Json Value(const FieldInfo& field, FieldKind kind, void* slot, const Json* form, const Object* owner);
    Json Ref(const FieldInfo& field, void* slot, const Json* form, const Object* owner);
    Json Float(float v, const Json* form);
    Json Number(double v, const Json* form);
    Json Floats(const float* v, size_t n, const Json* form);
    Json Rotation(const float q[4], const Json* form);
    Json IdOf(const Object& obj);
    const Component* DefaultOf(const TypeInfo& type);
    void CollectRefs(const FieldInfo& field, FieldKind kind, void* slot);
    std::string Text(const Json& document) const;
    void Error(const std::string& what, const Object* context);

    const ContentForm* form_;
    rapidjson::Document out_;
    std::unordered_set<int> inTree_;
    std::unordered_set<int> referenced_;
    std::unordered_map<int, Json> ids_;
    std::set<std::string> usedIds_;
    long nextId_ = 1;
    std::map<const TypeInfo*, std::unique_ptr<Component>> defaults_;
    int errors_ = 0;
};

}  // namespace engine
