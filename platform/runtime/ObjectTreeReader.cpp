#include "platform/runtime/ObjectTreeReader.h"

#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

std::string Child(const std::string& pointer, std::string_view key) {
    std::string out;
    out.reserve(pointer.size() + 1 + key.size());
    out += pointer;
    out += '/';
    if (key.find_first_of("~/") == std::string_view::npos) out += key;
    else out += ObjectTreeReader::Escape(key);
    return out;
}
std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

const char* KindText(const ObjectTreeReader::Json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "an array";
    return "an object";
}

// Line and column (from 1) of a byte offset, for parse errors.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return {line, column};
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string source, const TypeRegistry& types)
    : source_(std::move(source)), types_(types) {}

std::string ObjectTreeReader::Escape(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

void ObjectTreeReader::Error(const std::string& pointer, const std::string& what) {
    ++errors_;
    Debug::LogError(source_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
}

std::optional<ObjectTreeReader::Json> ObjectTreeReader::Parse(std::string_view text, const std::string& source) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The byte is one past the fault; point at the fault itself.
        size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        auto [line, column] = LineAndColumn(text, byte);
        std::string what = e.what();
        if (auto colon = what.find("; "); colon != std::string::npos) what = what.substr(colon + 2);
        Debug::LogError(source + ": malformed JSON at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + what);
        return std::nullopt;
    }
}

std::optional<std::string> ObjectTreeReader::IdText(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<int64_t>());
    return std::nullopt;
}

void ObjectTreeReader::CollectId(const Json& owner, const std::string& pointer) {
    auto it = owner.find("id");
    if (it == owner.end()) return;
    auto id = IdText(*it);
    if (!id) {
        Error(Child(pointer, "id"), std::string("an id must be a number or a text, not ") + KindText(*it));
        return;
    }
    if (slots_.count(*id)) {
        Error(Child(pointer, "id"), "the id " + *id + " is used twice in this file");
        return;
    }
    slots_.emplace(*id, static_cast<int>(slots_.size()));
}

void ObjectTreeReader::CollectIds(const Json& object, const std::string& pointer) {
    if (!object.is_object()) return;
    CollectId(object, pointer);
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array())
        for (size_t i = 0; i < comps->size(); ++i)
            if ((*comps)[i].is_object()) CollectId((*comps)[i], Child(Child(pointer, "components"), i));
    if (auto kids = object.find("children"); kids != object.end() && kids->is_array())
        for (size_t i = 0; i < kids->size(); ++i) CollectIds((*kids)[i], Child(Child(pointer, "children"), i));
}

int ObjectTreeReader::SlotOf(const Json& owner) const {
    auto it = owner.find("id");
    if (it == owner.end()) return ObjectTree::kNoSlot;
    auto id = IdText(*it);
    if (!id) return ObjectTree::kNoSlot;
    auto s = slots_.find(*id);
    return s == slots_.end() ? ObjectTree::kNoSlot : s->second;
}

std::optional<ObjectTree> ObjectTreeReader::ReadScene(const Json& document) {
    if (!document.is_object()) {
        Error("", std::string("a scene file must be an object with \"objects\", not ") + KindText(document));
        return std::nullopt;
    }
    ObjectTree tree;
    tree.source = source_;
    slots_.clear();
    for (const auto& [key, value] : document.items())
        if (key != "objects") Error(Child("", key), "unknown key \"" + key + "\" (a scene has only \"objects\")");
    auto objects = document.find("objects");
    if (objects == document.end()) return tree;  // an empty scene
    if (!objects->is_array()) {
        Error("/objects", std::string("must be an array of objects, not ") + KindText(*objects));
        return std::nullopt;
    }
    for (size_t i = 0; i < objects->size(); ++i) CollectIds((*objects)[i], Child("/objects", i));
    for (size_t i = 0; i < objects->size(); ++i) {
        int index = ReadNode(tree, (*objects)[i], Child("/objects", i));
        if (index >= 0) tree.roots.push_back(index);
    }
    tree.slotCount = static_cast<int>(slots_.size());
    return tree;
}

std::optional<ObjectTree> ObjectTreeReader::ReadTemplate(const Json& object, const std::string& pointer) {
    ObjectTree tree;
    tree.source = source_;
    slots_.clear();
    CollectIds(object, pointer);
    int index = ReadNode(tree, object, pointer);
    if (index < 0) return std::nullopt;
    tree.roots.push_back(index);
    tree.slotCount = static_cast<int>(slots_.size());
    return tree;
}

int ObjectTreeReader::ReadNode(ObjectTree& tree, const Json& object, const std::string& pointer) {
    if (!object.is_object()) {
        Error(pointer, std::string("an object entry must be a JSON object, not ") + KindText(object));
        return -1;
    }
    int index = static_cast<int>(tree.nodes.size());
    tree.nodes.emplace_back();
    tree.nodes[static_cast<size_t>(index)].slot = SlotOf(object);
    const Json* children = nullptr;
    std::string childrenPointer;
    for (const auto& [key, value] : object.items()) {
        ObjectTree::Node& node = tree.nodes[static_cast<size_t>(index)];
        std::string at = Child(pointer, key);
        if (key == "name" || key == "tag") {
            if (!value.is_string()) {
                Error(at, std::string("must be a text, not ") + KindText(value));
                continue;
            }
            (key == "name" ? node.name : node.tag) = value.get<std::string>();
        } else if (key == "layer") {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 31) {
                Error(at, "a layer must be a whole number from 0 to 31");
                continue;
            }
            node.layer = value.get<int>();
        } else if (key == "active") {
            if (!value.is_boolean()) {
                Error(at, std::string("must be true or false, not ") + KindText(value));
                continue;
            }
            node.active = value.get<bool>();
        } else if (key == "id") {
            // collected beforehand
        } else if (key == "transform") {
            ReadTransform(node, value, at);
        } else if (key == "components") {
            if (!value.is_array()) {
                Error(at, std::string("must be an array, not ") + KindText(value));
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i)
                ReadComponent(tree.nodes[static_cast<size_t>(index)], value[i], Child(at, i));
        } else if (key == "children") {
            if (!value.is_array()) {
                Error(at, std::string("must be an array, not ") + KindText(value));
                continue;
            }
            children = &value;
            childrenPointer = at;
        } else {
            Error(at, "unknown key \"" + key + "\"");
        }
    }
    // Children after the object's own keys, so parents come first in `nodes`.
    if (children) {
        for (size_t i = 0; i < children->size(); ++i) {
            int child = ReadNode(tree, (*children)[i], Child(childrenPointer, i));
            if (child >= 0) tree.nodes[static_cast<size_t>(index)].children.push_back(child);
        }
    }
    return index;
}

bool ObjectTreeReader::ReadFloats(const Json& value, size_t minCount, size_t maxCount, const std::string& pointer,
                                  FieldValue& out) {
    bool ok = value.is_array() && value.size() >= minCount && value.size() <= maxCount;
    for (size_t i = 0; ok && i < value.size(); ++i) ok = value[i].is_number();
    if (!ok) {
        std::string count = minCount == maxCount ? std::to_string(minCount)
                                                 : std::to_string(minCount) + " or " + std::to_string(maxCount);
        Error(pointer, "expected an array of " + count + " numbers");
        return false;
    }
    out.kind = FieldValue::Kind::Floats;
    for (size_t i = 0; i < value.size(); ++i) out.floats[i] = value[i].get<float>();
    out.integer = static_cast<int64_t>(value.size());
    return true;
}

void ObjectTreeReader::ReadTransform(ObjectTree::Node& node, const Json& transform, const std::string& pointer) {
    if (!transform.is_object()) {
        Error(pointer, std::string("must be an object, not ") + KindText(transform));
        return;
    }
    for (const auto& [key, value] : transform.items()) {
        std::string at = Child(pointer, key);
        FieldValue v;
        if (key == "position" || key == "scale") {
            if (!ReadFloats(value, 3, 3, at, v)) continue;
            (key == "position" ? node.position : node.scale) = Vector3(v.floats[0], v.floats[1], v.floats[2]);
        } else if (key == "rotation") {
            if (!ReadFloats(value, 3, 4, at, v)) continue;
            node.rotation = v.integer == 3 ? Quaternion::Euler(v.floats[0], v.floats[1], v.floats[2])
                                           : Quaternion(v.floats[0], v.floats[1], v.floats[2], v.floats[3]).normalized();
        } else {
            Error(at, "unknown key \"" + key + "\" (a transform has position, rotation and scale)");
        }
    }
}

void ObjectTreeReader::ReadComponent(ObjectTree::Node& node, const Json& component, const std::string& pointer) {
    if (!component.is_object()) {
        Error(pointer, std::string("a component entry must be a JSON object, not ") + KindText(component));
        return;
    }
    auto typeIt = component.find("type");
    if (typeIt == component.end() || !typeIt->is_string()) {
        Error(pointer, "a component needs a \"type\" text");
        return;
    }
    std::string typeName = typeIt->get<std::string>();
    const TypeInfo* type = types_.Find(typeName);
    if (!type) {
        Error(Child(pointer, "type"), "unknown component type \"" + typeName + "\"");
        return;
    }
    const TypeInfo* transformType = types_.Of<Transform>();
    const bool isTransform = type->IsA(transformType);
    if (!isTransform && !type->factory) {
        Error(Child(pointer, "type"), "component type \"" + typeName + "\" cannot be created (abstract or not a component)");
        return;
    }
    ObjectTree::ComponentNode comp;
    comp.type = type == transformType ? nullptr : type;
    comp.slot = SlotOf(component);
    for (const auto& [key, value] : component.items()) {
        std::string at = Child(pointer, key);
        if (key == "type" || key == "id") continue;
        if (key == "enabled") {
            if (!value.is_boolean()) Error(at, std::string("must be true or false, not ") + KindText(value));
            else comp.enabled = value.get<bool>();
        } else if (key == "fields") {
            if (!value.is_object()) {
                Error(at, std::string("must be an object, not ") + KindText(value));
                continue;
            }
            comp.fields = ReadFields(value, *type, at);
        } else {
            Error(at, "unknown key \"" + key + "\"");
        }
    }
    // The object always has a Transform: a plain one is the existing one, a derived kind
    // replaces it, and either goes first.
    if (isTransform) {
        if (!node.components.empty() && node.components.front().isTransform) {
            Error(pointer, "an object has one Transform only");
            return;
        }
        comp.isTransform = true;
        node.components.insert(node.components.begin(), std::move(comp));
        return;
    }
    node.components.push_back(std::move(comp));
}

std::vector<ObjectTree::Field> ObjectTreeReader::ReadFields(const Json& fields, const TypeInfo& type,
                                                            const std::string& pointer) {
    std::vector<ObjectTree::Field> out;
    if (!fields.is_object()) {
        Error(pointer, std::string("fields must be an object, not ") + KindText(fields));
        return out;
    }
    out.reserve(fields.size());
    for (const auto& [key, value] : fields.items()) {
        std::string at = Child(pointer, key);
        const FieldInfo* info = type.FindField(key);
        if (!info) {
            Error(at, "type " + type.name + " has no field \"" + key + "\"");
            continue;
        }
        ObjectTree::Field f;
        f.info = info;
        if (!ReadValue(*info, info->kind, value, at, f.value)) continue;
        if (f.value.kind == FieldValue::Kind::LocalRef || f.value.kind == FieldValue::Kind::Resource ||
            f.value.kind == FieldValue::Kind::List)
            f.where = at;
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<ObjectTree::Field> ObjectTreeReader::ReadDataFields(const Json& fields, const TypeInfo& type,
                                                                const std::string& pointer) {
    allowLocalRefs_ = false;
    auto out = ReadFields(fields, type, pointer);
    allowLocalRefs_ = true;
    return out;
}

bool ObjectTreeReader::ReadValue(const FieldInfo& field, FieldKind kind, const Json& value, const std::string& pointer,
                                 FieldValue& out) {
    auto mismatch = [&](const char* expected) {
        Error(pointer, "field " + field.name + " (" + field.typeText + ") expects " + expected + ", not " +
                           KindText(value));
        return false;
    };
    switch (kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) return mismatch("true or false");
            out.kind = FieldValue::Kind::Bool;
            out.flag = value.get<bool>();
            return true;
        case FieldKind::Int:
        case FieldKind::Int64: {
            if (!value.is_number_integer()) return mismatch("a whole number");
            int64_t v = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())
                            ? std::numeric_limits<int64_t>::max()
                            : value.get<int64_t>();
            if (kind == FieldKind::Int && (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())) {
                Error(pointer, "field " + field.name + ": " + std::to_string(v) + " does not fit a 32-bit whole number");
                return false;
            }
            out.kind = FieldValue::Kind::Integer;
            out.integer = v;
            return true;
        }
        case FieldKind::Float:
        case FieldKind::Double:
            if (!value.is_number()) return mismatch("a number");
            out.kind = FieldValue::Kind::Number;
            out.number = value.get<double>();
            return true;
        case FieldKind::String:
            if (!value.is_string()) return mismatch("a text");
            out.kind = FieldValue::Kind::Text;
            out.text = value.get<std::string>();
            return true;
        case FieldKind::Enum: {
            out.kind = FieldValue::Kind::Integer;
            if (value.is_number_integer()) {
                out.integer = value.get<int64_t>();
                return true;
            }
            if (!value.is_string()) return mismatch("a member name");
            std::string name = value.get<std::string>();
            auto v = field.enumInfo ? field.enumInfo->Parse(name) : std::nullopt;
            if (!v) {
                Error(pointer, "field " + field.name + ": \"" + name + "\" is not a member of " + field.typeText);
                return false;
            }
            out.integer = *v;
            return true;
        }
        case FieldKind::Vector2: return ReadFloats(value, 2, 2, pointer, out);
        case FieldKind::Vector3: return ReadFloats(value, 3, 3, pointer, out);
        case FieldKind::Vector4:
        case FieldKind::Rect: return ReadFloats(value, 4, 4, pointer, out);
        case FieldKind::Color: {
            out.floats[3] = 1.0f;  // alpha may be left out
            return ReadFloats(value, 3, 4, pointer, out);
        }
        case FieldKind::Record: {
            if (!value.is_object()) return mismatch("an object");
            if (!field.recordType) {
                Error(pointer, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
                return false;
            }
            out.kind = FieldValue::Kind::Record;
            bool ok = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                const FieldInfo* member = field.recordType->FindField(it.key());
                if (!member) {
                    Error(Child(pointer, it.key()), field.recordType->name + " has no field " + it.key());
                    ok = false;
                    continue;
                }
                FieldValue v;
                if (!ReadValue(*member, member->kind, it.value(), Child(pointer, it.key()), v)) {
                    ok = false;
                    continue;
                }
                out.members.push_back(member);
                out.items.push_back(std::move(v));
            }
            return ok;
        }
        case FieldKind::Quaternion: {
            if (!ReadFloats(value, 3, 4, pointer, out)) return false;
            Quaternion q = out.integer == 3 ? Quaternion::Euler(out.floats[0], out.floats[1], out.floats[2])
                                            : Quaternion(out.floats[0], out.floats[1], out.floats[2], out.floats[3]).normalized();
            out.floats[0] = q.x, out.floats[1] = q.y, out.floats[2] = q.z, out.floats[3] = q.w;
            return true;
        }
        case FieldKind::ObjectRef: {
            if (value.is_null()) {
                out.kind = FieldValue::Kind::Null;
                return true;
            }
            if (!value.is_object() || value.size() != 1) return mismatch("{\"ref\": ID}, {\"resource\": PATH} or null");
            if (auto r = value.find("ref"); r != value.end()) {
                if (!allowLocalRefs_) {
                    Error(pointer, "field " + field.name + ": a data asset has no objects to refer to");
                    return false;
                }
                auto id = IdText(*r);
                auto slot = id ? slots_.find(*id) : slots_.end();
                if (slot == slots_.end()) {
                    Error(pointer, "field " + field.name + ": unresolved reference to id " + (id ? *id : r->dump()));
                    return false;
                }
                out.kind = FieldValue::Kind::LocalRef;
                out.integer = slot->second;
                out.text = *id;
                return true;
            }
            if (auto r = value.find("resource"); r != value.end() && r->is_string()) {
                out.kind = FieldValue::Kind::Resource;
                out.text = r->get<std::string>();
                return true;
            }
            return mismatch("{\"ref\": ID}, {\"resource\": PATH} or null");
        }
        case FieldKind::List: {
            if (!value.is_array()) return mismatch("an array");
            if (!field.listResize || !field.listElement || field.elementKind == FieldKind::List ||
                (field.elementKind == FieldKind::Record && !field.recordType)) {
                Error(pointer, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
                return false;
            }
            out.kind = FieldValue::Kind::List;
            out.items.resize(value.size());
            bool ok = true;
            for (size_t i = 0; i < value.size(); ++i)
                ok &= ReadValue(field, field.elementKind, value[i], Child(pointer, i), out.items[i]);
            return ok;
        }
        default:
            Error(pointer, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
            return false;
    }
}

}  // namespace engine
