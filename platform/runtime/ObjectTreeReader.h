#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/TypeInfo.h"
#include "platform/runtime/ObjectTree.h"

namespace engine {

class TypeRegistry;

// Reads the scene and template format into an ObjectTree, checking every value against the
// registered types. A scene file is {"objects": [OBJECT...]}; a template is one OBJECT:
//
//   {"name": "Car", "tag": "Player", "layer": 8, "active": true, "id": 1,
//    "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Game.Car", "id": "car", "enabled": true,
//                    "fields": {"speed": 2.5, "seat": {"ref": 1}, "skin": {"resource": "Skin/a"}}}],
//    "children": [OBJECT...]}
//
// Every key is optional. Rotations are Euler degrees [x, y, z] or a quaternion [x, y, z, w].
// Ids are numbers or texts, local to the file. A fault is one error line naming the file and
// the JSON pointer of the place; the faulty part is skipped and the rest still reads.
class ObjectTreeReader {
public:
    using Json = nlohmann::ordered_json;

    ObjectTreeReader(std::string source, const TypeRegistry& types);

    // Nothing, and an error line with the line and column, when the text is not JSON.
    static std::optional<Json> Parse(std::string_view text, const std::string& source);

    // Nothing only when the document's shape is wrong as a whole.
    std::optional<ObjectTree> ReadScene(const Json& document);
    std::optional<ObjectTree> ReadTemplate(const Json& object, const std::string& pointer);
    // The fields of a data asset of `type`; local references have nothing to point at here.
    std::vector<ObjectTree::Field> ReadDataFields(const Json& fields, const TypeInfo& type, const std::string& pointer);

    int errorCount() const { return errors_; }
    void Error(const std::string& pointer, const std::string& what);

    static std::string Escape(std::string_view key);

private:
    void CollectIds(const Json& object, const std::string& pointer);
    void CollectId(const Json& owner, const std::string& pointer);
    int SlotOf(const Json& owner) const;
    int ReadNode(ObjectTree& tree, const Json& object, const std::string& pointer);
    void ReadTransform(ObjectTree::Node& node, const Json& transform, const std::string& pointer);
    std::vector<ObjectTree::Field> ReadFields(const Json& fields, const TypeInfo& type, const std::string& pointer);
    void ReadComponent(ObjectTree::Node& node, const Json& component, const std::string& pointer);
    bool ReadValue(const FieldInfo& field, FieldKind kind, const Json& value, const std::string& pointer,
                   FieldValue& out);
    bool ReadFloats(const Json& value, size_t minCount, size_t maxCount, const std::string& pointer,
                    FieldValue& out);
    static std::optional<std::string> IdText(const Json& id);

    std::string source_;
    const TypeRegistry& types_;
    std::map<std::string, int, std::less<>> slots_;
    bool allowLocalRefs_ = true;
    int errors_ = 0;
};

}  // namespace engine
