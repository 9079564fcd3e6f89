#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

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
    using Json = rapidjson::Value;
    using Document = rapidjson::Document;

    // Files nest objects two levels per generation (an object, its "children"), so this
    // allows trees far deeper than any screen or level while keeping reading bounded.
    static constexpr int kMaxDepth = 256;

    ObjectTreeReader(std::string source, const TypeRegistry& types);

    // Nothing, and an error line with the line and column, when the text is not JSON or
    // nests deeper than kMaxDepth (then the whole file is refused).
    static std::unique_ptr<Document> Parse(const std::string& text, const std::string& source);

    // Nothing only when the document's shape is wrong as a whole.
    std::optional<ObjectTree> ReadScene(const Json& document);
    std::optional<ObjectTree> ReadTemplate(const Json& object, const std::string& pointer);
    // The fields of a data asset of `type`; local references have nothing to point at here.
    std::vector<ObjectTree::Field> ReadDataFields(const Json& fields, const TypeInfo& type, const std::string& pointer);

    int errorCount() const { return errors_; }
    void Error(const std::string& pointer, const std::string& what);

    static std::string Escape(std::string_view key);
    // The text of a JSON string value.
    static std::string_view Text(const Json& value) { return {value.GetString(), value.GetStringLength()}; }

private:
    // Where a value sits: a chain of keys and indexes up to the entry point's pointer, kept on
    // the reader's own stack and turned into text only when a message or a field needs it.
    struct Place {
        const Place* parent = nullptr;
        std::string_view key;  // the member name, or the entry point's pointer for the root
        size_t index = 0;
        bool isIndex = false;
        Place At(std::string_view k) const { return {this, k, 0, false}; }
        Place At(size_t i) const { return {this, {}, i, true}; }
        std::string str() const;
    };

    void Error(const Place& place, const std::string& what);
    void CollectIds(const Json& object, const Place& place);
    void CollectId(const Json& owner, const Place& place);
    int SlotOf(const Json& owner) const;
    int ReadNode(ObjectTree& tree, const Json& object, const Place& place);
    void ReadTransform(ObjectTree::Node& node, const Json& transform, const Place& place);
    std::vector<ObjectTree::Field> ReadFields(const Json& fields, const TypeInfo& type, const Place& place);
    void ReadComponent(ObjectTree::Node& node, const Json& component, const Place& place);
    bool ReadValue(const FieldInfo& field, FieldKind kind, const Json& value, const Place& place, FieldValue& out);
    bool ReadFloats(const Json& value, size_t minCount, size_t maxCount, const Place& place, FieldValue& out);
    static std::optional<std::string> IdText(const Json& id);

    std::string source_;
    const TypeRegistry& types_;
    const TypeInfo* transformType_ = nullptr;
    std::map<std::string, int, std::less<>> slots_;
    bool allowLocalRefs_ = true;
    int errors_ = 0;
    size_t objectsSeen_ = 0;  // by CollectIds, so the tree is sized once
};

}  // namespace engine
