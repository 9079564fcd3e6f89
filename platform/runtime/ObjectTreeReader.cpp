/*
 * Parses JSON text and turns it into an ObjectTree whose types, fields and references are checked,
 * without creating any live object. Parse yields the document; ReadScene or ReadTemplate then goes
 * over it twice, first giving each id a slot number and then reading nodes, components and fields.
 * The slot table must be complete before the second pass, so that a reference may name an object
 * further down. Most mistakes are logged with a JSON pointer and counted, and reading goes on
 * without the faulty part.
 */
#include "platform/runtime/ObjectTreeReader.h"

#include <cmath>
#include <limits>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

using Json = ObjectTreeReader::Json;

const char* KindText(const Json& v) {
    if (v.IsNull()) return "null";
    if (v.IsBool()) return "a boolean";
    if (v.IsNumber()) return "a number";
    if (v.IsString()) return "a text";
    if (v.IsArray()) return "an array";
    return "an object";
}

// The parser stores 3.0 as a double, so it does not count as whole although 3 does. The unsigned
// test adds the values above the signed 64-bit range.
bool IsWhole(const Json& v) { return v.IsInt64() || v.IsUint64(); }

// Line and column (from 1) of a byte offset, for parse errors.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return {line, column};
}

// Hands the parser's events on to the document, refusing to open a container past the depth
// limit: the parser stops there, so a hostile file costs no more than its own size.
class DepthLimit {
public:
    // Keeps only a reference, so the document must outlive the parse.
    explicit DepthLimit(ObjectTreeReader::Document& doc) : doc_(doc) {}
    bool exceeded() const { return exceeded_; }

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned i) { return doc_.Uint(i); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t i) { return doc_.Uint64(i); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    // Open runs first, so a refused container never reaches the document, and the false result
    // makes the parser stop with an error.
    bool StartObject() { return Open() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { --depth_; return doc_.EndObject(members); }
    bool StartArray() { return Open() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { --depth_; return doc_.EndArray(elements); }

private:
    bool Open() {
        // Objects and arrays share one count. A container at exactly kMaxDepth is still accepted
        // and the next one inside it is refused; the flag lets Parse tell this stop from a syntax
        // error.
        if (++depth_ <= ObjectTreeReader::kMaxDepth) return true;
        exceeded_ = true;
        return false;
    }
    ObjectTreeReader::Document& doc_;
    int depth_ = 0;
    bool exceeded_ = false;
};

// Appends a member name escaped for a JSON pointer.
void AppendKey(std::string& out, std::string_view key) {
    // Each input character is replaced once, so the tilde of an escape is not escaped again:
    // "a/b~c" becomes "a~1b~0c".
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
}

}  // namespace

// A Place knows only its parent, so the steps are gathered from the innermost outwards and written
// in reverse. The text is built only on demand, which keeps reading cheap when nothing is wrong.
std::string ObjectTreeReader::Place::str() const {
    const Place* chain[kMaxDepth * 2 + 8];  // a place is at most two steps per nesting level
    size_t n = 0;
    // The size check stops the walk at the end of the array; a longer chain would lose its
    // outermost steps.
    for (const Place* p = this; p && n < std::size(chain); p = p->parent) chain[n++] = p;
    std::string out;
    out.reserve(n * 12);
    while (n > 0) {
        const Place& p = *chain[--n];
        if (!p.parent) {
            out += p.key;  // the entry point's pointer, already escaped
        } else if (p.isIndex) {
            out += '/';
            out += std::to_string(p.index);
        } else {
            // For example, the steps "objects", 2 and "name" under an empty root give
            // "/objects/2/name".
            out += '/';
            AppendKey(out, p.key);
        }
    }
    return out;
}

ObjectTreeReader::ObjectTreeReader(std::string source, const TypeRegistry& types)
    : source_(std::move(source)), types_(types), transformType_(types.Of<Transform>()) {}

std::string ObjectTreeReader::Escape(std::string_view key) {
    std::string out;
    AppendKey(out, key);
    return out;
}

// Counts and logs but does not stop anything: the caller decides whether to skip a value, an entry
// or the whole tree. An empty pointer, meaning the document itself, is shown as "/".
void ObjectTreeReader::Error(const std::string& pointer, const std::string& what) {
    ++errors_;
    Debug::LogError(source_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what);
}

void ObjectTreeReader::Error(const Place& place, const std::string& what) { Error(place.str(), what); }

std::unique_ptr<ObjectTreeReader::Document> ObjectTreeReader::Parse(const std::string& text, const std::string& source) {
    auto doc = std::make_unique<Document>();
    // The stream reads up to the string's terminating NUL, so one inside the text is refused here.
    if (size_t nul = text.find('\0'); nul != std::string::npos) {
        auto [line, column] = LineAndColumn(text, nul);
        Debug::LogError(source + ": malformed JSON at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": a NUL byte");
        return nullptr;
    }
    // The stream reads from the string's own buffer, so `text` must stay alive and unchanged until
    // parsing ends.
    rapidjson::StringStream in(text.c_str());
    rapidjson::Reader reader;
    DepthLimit limit(*doc);
    // Declared outside the lambda because Populate's generator can only answer true or false,
    // while the messages below need the error code and offset.
    rapidjson::ParseResult result;
    auto generate = [&](Document&) {
        // Iterative: the parser's own stack lives on the heap, so nesting never reaches the
        // thread's stack. Numbers are read exactly, so that a file written back from what was
        // read spells them the same way every time.
        result = reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseFullPrecisionFlag>(in, limit);
        return !result.IsError();
    };
    // Populate takes over the finished value only if the generator returns true. The lambda
    // ignores its argument because `limit` already forwards to this same document.
    doc->Populate(generate);
    if (!result.IsError()) return doc;
    auto [line, column] = LineAndColumn(text, result.Offset());
    std::string at = " at line " + std::to_string(line) + ", column " + std::to_string(column);
    // Exceeding the depth also shows up as a parse error, so the flag is checked first to name the
    // real cause.
    if (limit.exceeded())
        Debug::LogError(source + ": objects nested deeper than " + std::to_string(kMaxDepth) + " levels" + at +
                        "; the file is not read");
    else
        Debug::LogError(source + ": malformed JSON" + at + ": " + rapidjson::GetParseError_En(result.Code()));
    return nullptr;
}

// Numbers and texts share one spelling, so the id 7 and the id "7" are the same. A fraction,
// boolean, null, array or object gives no id.
std::optional<std::string> ObjectTreeReader::IdText(const Json& id) {
    if (id.IsString()) return std::string(Text(id));
    if (id.IsInt64()) return std::to_string(id.GetInt64());
    if (id.IsUint64()) return std::to_string(id.GetUint64());
    return std::nullopt;
}

// A missing id is allowed and simply means that nothing in the file can refer to the owner.
void ObjectTreeReader::CollectId(const Json& owner, const Place& place) {
    auto it = owner.FindMember("id");
    if (it == owner.MemberEnd()) return;
    auto id = IdText(it->value);
    if (!id) {
        Error(place.At("id"), std::string("an id must be a number or a text, not ") + KindText(it->value));
        return;
    }
    if (slots_.count(*id)) {
        Error(place.At("id"), "the id " + *id + " is used twice in this file");
        return;
    }
    // The table's size before the insertion is the new number, so slots run 0, 1, 2 without gaps
    // and can index an array.
    slots_.emplace(*id, static_cast<int>(slots_.size()));
}

// The walk covers the object, its components and its children before any node is read, which is
// what lets references point forwards.
void ObjectTreeReader::CollectIds(const Json& object, const Place& place) {
    // Skipped in silence, because ReadNode meets the same entry later and reports it.
    if (!object.IsObject()) return;
    ++objectsSeen_;
    CollectId(object, place);
    if (auto comps = object.FindMember("components"); comps != object.MemberEnd() && comps->value.IsArray()) {
        Place at = place.At("components");
        for (rapidjson::SizeType i = 0; i < comps->value.Size(); ++i)
            if (comps->value[i].IsObject()) CollectId(comps->value[i], at.At(i));
    }
    if (auto kids = object.FindMember("children"); kids != object.MemberEnd() && kids->value.IsArray()) {
        Place at = place.At("children");
        for (rapidjson::SizeType i = 0; i < kids->value.Size(); ++i) CollectIds(kids->value[i], at.At(i));
    }
}

// A malformed id gives kNoSlot without a message, as CollectId has already reported it.
int ObjectTreeReader::SlotOf(const Json& owner) const {
    auto it = owner.FindMember("id");
    if (it == owner.MemberEnd()) return ObjectTree::kNoSlot;
    auto id = IdText(it->value);
    if (!id) return ObjectTree::kNoSlot;
    auto s = slots_.find(*id);
    return s == slots_.end() ? ObjectTree::kNoSlot : s->second;
}

// Returns nothing only when the document is no object or "objects" is no array. Bad entries inside
// the array are logged and left out, so a returned tree may be incomplete.
std::optional<ObjectTree> ObjectTreeReader::ReadScene(const Json& document) {
    const Place root;
    if (!document.IsObject()) {
        Error(root, std::string("a scene file must be an object with \"objects\", not ") + KindText(document));
        return std::nullopt;
    }
    ObjectTree tree;
    tree.source = source_;
    slots_.clear();
    const Json* objects = nullptr;
    for (const auto& m : document.GetObject()) {
        std::string_view key = Text(m.name);
        // Only the address is kept; reading waits until the top-level keys have all been checked.
        if (key == "objects") objects = &m.value;
        else Error(root.At(key), "unknown key \"" + std::string(key) + "\" (a scene has only \"objects\")");
    }
    if (!objects) return tree;  // an empty scene
    const Place at = root.At("objects");
    if (!objects->IsArray()) {
        Error(at, std::string("must be an array of objects, not ") + KindText(*objects));
        return std::nullopt;
    }
    // The count made by the id pass serves to reserve room for the nodes at once.
    objectsSeen_ = 0;
    for (rapidjson::SizeType i = 0; i < objects->Size(); ++i) CollectIds((*objects)[i], at.At(i));
    tree.nodes.reserve(objectsSeen_);
    for (rapidjson::SizeType i = 0; i < objects->Size(); ++i) {
        int index = ReadNode(tree, (*objects)[i], at.At(i));
        // A refused entry returns -1 and must not get into the list of root indexes.
        if (index >= 0) tree.roots.push_back(index);
    }
    // Ids of components that are refused later are counted too. Their slots exist but stay empty
    // when the tree is built.
    tree.slotCount = static_cast<int>(slots_.size());
    return tree;
}

// `pointer` says where the object sits in its file and must already be escaped, as it is put in
// front of messages unchanged. Unlike a scene, a template whose single root can't be read gives no
// tree at all.
std::optional<ObjectTree> ObjectTreeReader::ReadTemplate(const Json& object, const std::string& pointer) {
    const Place root{nullptr, pointer};
    ObjectTree tree;
    tree.source = source_;
    slots_.clear();
    objectsSeen_ = 0;
    CollectIds(object, root);
    tree.nodes.reserve(objectsSeen_);
    int index = ReadNode(tree, object, root);
    if (index < 0) return std::nullopt;
    tree.roots.push_back(index);
    tree.slotCount = static_cast<int>(slots_.size());
    return tree;
}

// Returns the index of the new node, or -1 if the entry is no object. The node is appended before
// its children are read, which puts parents first.
int ObjectTreeReader::ReadNode(ObjectTree& tree, const Json& object, const Place& place) {
    if (!object.IsObject()) {
        Error(place, std::string("an object entry must be a JSON object, not ") + KindText(object));
        return -1;
    }
    int index = static_cast<int>(tree.nodes.size());
    tree.nodes.emplace_back();
    tree.nodes[static_cast<size_t>(index)].slot = SlotOf(object);
    const Json* children = nullptr;
    for (const auto& m : object.GetObject()) {
        // Looked up by index; no node is added during this loop, so the reference holds for the
        // whole iteration.
        ObjectTree::Node& node = tree.nodes[static_cast<size_t>(index)];
        const std::string_view key = Text(m.name);
        const Json& value = m.value;
        const Place at = place.At(key);
        if (key == "name" || key == "tag") {
            if (!value.IsString()) {
                Error(at, std::string("must be a text, not ") + KindText(value));
                continue;
            }
            (key == "name" ? node.name : node.tag).assign(value.GetString(), value.GetStringLength());
        } else if (key == "layer") {
            // A refused value leaves the node's default in place, here layer 0; the other keys
            // handle a wrong type in the same way.
            if (!value.IsInt64() || value.GetInt64() < 0 || value.GetInt64() > 31) {
                Error(at, "a layer must be a whole number from 0 to 31");
                continue;
            }
            node.layer = static_cast<int>(value.GetInt64());
        } else if (key == "active") {
            if (!value.IsBool()) {
                Error(at, std::string("must be true or false, not ") + KindText(value));
                continue;
            }
            node.active = value.GetBool();
        } else if (key == "id") {
            // collected beforehand
        } else if (key == "transform") {
            ReadTransform(node, value, at);
        } else if (key == "components") {
            if (!value.IsArray()) {
                Error(at, std::string("must be an array, not ") + KindText(value));
                continue;
            }
            node.components.reserve(value.Size() + 1);
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
                ReadComponent(tree.nodes[static_cast<size_t>(index)], value[i], at.At(i));
        } else if (key == "children") {
            if (!value.IsArray()) {
                Error(at, std::string("must be an array, not ") + KindText(value));
                continue;
            }
            // Only remembered here: reading the children now would append to `nodes` and could
            // move the node that `node` refers to.
            children = &value;
        } else {
            Error(at, "unknown key \"" + std::string(key) + "\"");
        }
    }
    // Children after the object's own keys, so parents come first in `nodes`.
    if (children) {
        const Place at = place.At("children");
        tree.nodes[static_cast<size_t>(index)].children.reserve(children->Size());
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
            // The recursive call may move the nodes in memory, so the parent is looked up again
            // afterwards. If the first object has children B and D, and B has a child C, the
            // indexes are 0, B 1, C 2, D 3, and the first object's children are 1 and 3.
            int child = ReadNode(tree, (*children)[i], at.At(i));
            if (child >= 0) tree.nodes[static_cast<size_t>(index)].children.push_back(child);
        }
    }
    return index;
}

// Checks the whole array before writing, so `out` is untouched on failure. Each number is narrowed
// to float.
bool ObjectTreeReader::ReadFloats(const Json& value, size_t minCount, size_t maxCount, const Place& place,
                                  FieldValue& out) {
    bool ok = value.IsArray() && value.Size() >= minCount && value.Size() <= maxCount;
    for (rapidjson::SizeType i = 0; ok && i < value.Size(); ++i) ok = value[i].IsNumber();
    if (!ok) {
        std::string count = minCount == maxCount ? std::to_string(minCount)
                                                 : std::to_string(minCount) + " or " + std::to_string(maxCount);
        Error(place, "expected an array of " + count + " numbers");
        return false;
    }
    out.kind = FieldValue::Kind::Floats;
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) out.floats[i] = static_cast<float>(value[i].GetDouble());
    // Keeps how many numbers were given; the rotation readers use it to tell three angles from
    // four quaternion components.
    out.integer = static_cast<int64_t>(value.Size());
    return true;
}

// A part that is missing or refused keeps the node's default, and the others are still read.
void ObjectTreeReader::ReadTransform(ObjectTree::Node& node, const Json& transform, const Place& place) {
    if (!transform.IsObject()) {
        Error(place, std::string("must be an object, not ") + KindText(transform));
        return;
    }
    for (const auto& m : transform.GetObject()) {
        const std::string_view key = Text(m.name);
        const Place at = place.At(key);
        FieldValue v;
        if (key == "position" || key == "scale") {
            if (!ReadFloats(m.value, 3, 3, at, v)) continue;
            (key == "position" ? node.position : node.scale) = Vector3(v.floats[0], v.floats[1], v.floats[2]);
        } else if (key == "rotation") {
            if (!ReadFloats(m.value, 3, 4, at, v)) continue;
            // Three numbers are taken as Euler angles, four as x, y, z and w, which are normalised
            // because a file may hold any length.
            node.rotation = v.integer == 3 ? Quaternion::Euler(v.floats[0], v.floats[1], v.floats[2])
                                           : Quaternion(v.floats[0], v.floats[1], v.floats[2], v.floats[3]).normalized();
        } else {
            Error(at, "unknown key \"" + std::string(key) + "\" (a transform has position, rotation and scale)");
        }
    }
}

// Any return before the entry is stored drops the whole component, while a wrong "enabled" or a
// bad field costs only that part.
void ObjectTreeReader::ReadComponent(ObjectTree::Node& node, const Json& component, const Place& place) {
    if (!component.IsObject()) {
        Error(place, std::string("a component entry must be a JSON object, not ") + KindText(component));
        return;
    }
    // Fetched ahead of the loop because "fields" can't be checked without the type, and the file
    // may list the keys in any order.
    auto typeIt = component.FindMember("type");
    if (typeIt == component.MemberEnd() || !typeIt->value.IsString()) {
        Error(place, "a component needs a \"type\" text");
        return;
    }
    const std::string_view typeName = Text(typeIt->value);
    const TypeInfo* type = types_.Find(typeName);
    if (!type) {
        Error(place.At("type"), "unknown component type \"" + std::string(typeName) + "\"");
        return;
    }
    const bool isTransform = type->IsA(transformType_);
    if (!isTransform && !type->factory) {
        Error(place.At("type"),
              "component type \"" + std::string(typeName) + "\" cannot be created (abstract or not a component)");
        return;
    }
    ObjectTree::ComponentNode comp;
    // The plain Transform is stored as nullptr, which tells the builder to keep the one each
    // object is created with.
    comp.type = type == transformType_ ? nullptr : type;
    comp.slot = SlotOf(component);
    for (const auto& m : component.GetObject()) {
        const std::string_view key = Text(m.name);
        if (key == "type" || key == "id") continue;
        const Place at = place.At(key);
        if (key == "enabled") {
            if (!m.value.IsBool()) Error(at, std::string("must be true or false, not ") + KindText(m.value));
            else comp.enabled = m.value.GetBool();
        } else if (key == "fields") {
            if (!m.value.IsObject()) {
                Error(at, std::string("must be an object, not ") + KindText(m.value));
                continue;
            }
            comp.fields = ReadFields(m.value, *type, at);
        } else {
            Error(at, "unknown key \"" + std::string(key) + "\"");
        }
    }
    // The object always has a Transform: a plain one is the existing one, a derived kind
    // replaces it, and either goes first.
    if (isTransform) {
        // A transform is inserted at the front, so looking at the first entry is enough to find an
        // earlier one. A transform listed third ends up first, and the two before it keep their
        // order. A second transform is dropped with its fields.
        if (!node.components.empty() && node.components.front().isTransform) {
            Error(place, "an object has one Transform only");
            return;
        }
        comp.isTransform = true;
        node.components.insert(node.components.begin(), std::move(comp));
        return;
    }
    node.components.push_back(std::move(comp));
}

// Gives the fields that were read without error, in file order; an unknown name or a bad value is
// logged and leaves out that field alone.
std::vector<ObjectTree::Field> ObjectTreeReader::ReadFields(const Json& fields, const TypeInfo& type, const Place& place) {
    std::vector<ObjectTree::Field> out;
    if (!fields.IsObject()) {
        Error(place, std::string("fields must be an object, not ") + KindText(fields));
        return out;
    }
    out.reserve(fields.MemberCount());
    std::string base;  // the pointer of `fields`, made once for the fields that keep theirs
    for (const auto& m : fields.GetObject()) {
        const std::string_view key = Text(m.name);
        const Place at = place.At(key);
        // The returned pointer is stored in the tree, so the type information has to live as long
        // as the tree does.
        const FieldInfo* info = type.FindField(key);
        if (!info) {
            Error(at, "type " + type.name + " has no field \"" + std::string(key) + "\"");
            continue;
        }
        ObjectTree::Field f;
        f.info = info;
        // On failure `f` is thrown away together with whatever ReadValue had already put in it.
        if (!ReadValue(*info, info->kind, m.value, at, f.value)) continue;
        if (f.value.kind == FieldValue::Kind::LocalRef || f.value.kind == FieldValue::Kind::Resource ||
            f.value.kind == FieldValue::Kind::List) {
            // Built when the first such field turns up, so a component of plain numbers and texts
            // never pays for it. With a base of "/objects/0/components/1/fields", the field
            // "target" gets that text plus "/target".
            if (base.empty()) base = place.str();
            f.where.reserve(base.size() + key.size() + 1);
            f.where = base;
            f.where += '/';
            AppendKey(f.where, key);
        }
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<ObjectTree::Field> ObjectTreeReader::ReadDataFields(const Json& fields, const TypeInfo& type,
                                                                const std::string& pointer) {
    // While this is false, ReadValue refuses {"ref": ID}, since a data asset has no object tree to
    // resolve it in. It goes back to true so the same reader can go on to read scenes or
    // templates.
    allowLocalRefs_ = false;
    auto out = ReadFields(fields, type, Place{nullptr, pointer});
    allowLocalRefs_ = true;
    return out;
}

// Returns false once an error is logged, and `out` may then be partly filled, so callers must
// discard it. `kind` is separate from the field's own kind because list elements are read with the
// list's field and its element kind.
bool ObjectTreeReader::ReadValue(const FieldInfo& field, FieldKind kind, const Json& value, const Place& place,
                                 FieldValue& out) {
    // Returns false so that a case can report and leave in one statement.
    auto mismatch = [&](const char* expected) {
        Error(place, "field " + field.name + " (" + field.typeText + ") expects " + expected + ", not " +
                         KindText(value));
        return false;
    };
    switch (kind) {
        case FieldKind::Bool:
            if (!value.IsBool()) return mismatch("true or false");
            out.kind = FieldValue::Kind::Bool;
            out.flag = value.GetBool();
            return true;
        case FieldKind::Int:
        case FieldKind::Int64: {
            if (!IsWhole(value)) return mismatch("a whole number");
            // A value above the signed range is held at its maximum: 9223372036854775808 becomes
            // 9223372036854775807. For an Int field the range check that follows then refuses it.
            int64_t v = value.IsInt64() ? value.GetInt64() : std::numeric_limits<int64_t>::max();
            if (kind == FieldKind::Int && (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())) {
                Error(place, "field " + field.name + ": " + std::to_string(v) + " does not fit a 32-bit whole number");
                return false;
            }
            out.kind = FieldValue::Kind::Integer;
            out.integer = v;
            return true;
        }
        case FieldKind::Float:
        case FieldKind::Double:
            // Whole numbers are accepted too, so 2 and 2.0 give the same value.
            if (!value.IsNumber()) return mismatch("a number");
            out.kind = FieldValue::Kind::Number;
            out.number = value.GetDouble();
            return true;
        case FieldKind::String:
            if (!value.IsString()) return mismatch("a text");
            out.kind = FieldValue::Kind::Text;
            out.text.assign(value.GetString(), value.GetStringLength());
            return true;
        case FieldKind::Enum: {
            out.kind = FieldValue::Kind::Integer;
            // A number is taken as it stands, without looking for a member of that value; only
            // names go through Parse.
            if (IsWhole(value)) {
                out.integer = value.IsInt64() ? value.GetInt64() : static_cast<int64_t>(value.GetUint64());
                return true;
            }
            if (!value.IsString()) return mismatch("a member name");
            std::string name(Text(value));
            auto v = field.enumInfo ? field.enumInfo->Parse(name) : std::nullopt;
            if (!v) {
                Error(place, "field " + field.name + ": \"" + name + "\" is not a member of " + field.typeText);
                return false;
            }
            out.integer = *v;
            return true;
        }
        case FieldKind::Vector2: return ReadFloats(value, 2, 2, place, out);
        case FieldKind::Vector3: return ReadFloats(value, 3, 3, place, out);
        case FieldKind::Vector4:
        case FieldKind::Rect: return ReadFloats(value, 4, 4, place, out);
        case FieldKind::Color: {
            // Must be set before reading, as ReadFloats writes only the numbers given: [1, 0.5, 0]
            // keeps alpha 1, while a fourth number replaces it.
            out.floats[3] = 1.0f;  // alpha may be left out
            return ReadFloats(value, 3, 4, place, out);
        }
        case FieldKind::Record: {
            if (!value.IsObject()) return mismatch("an object");
            if (!field.recordType) {
                Error(place, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
                return false;
            }
            out.kind = FieldValue::Kind::Record;
            // Reading goes on after a bad member so that one run reports them all, but a single
            // failure makes the whole record fail.
            bool ok = true;
            for (const auto& m : value.GetObject()) {
                const std::string_view key = Text(m.name);
                const Place at = place.At(key);
                const FieldInfo* member = field.recordType->FindField(key);
                if (!member) {
                    Error(at, field.recordType->name + " has no field " + std::string(key));
                    ok = false;
                    continue;
                }
                FieldValue v;
                if (!ReadValue(*member, member->kind, m.value, at, v)) {
                    ok = false;
                    continue;
                }
                // `members` and `items` grow together, so the value at an index belongs to the
                // member at the same index.
                out.members.push_back(member);
                out.items.push_back(std::move(v));
            }
            return ok;
        }
        case FieldKind::Quaternion: {
            if (!ReadFloats(value, 3, 4, place, out)) return false;
            Quaternion q = out.integer == 3 ? Quaternion::Euler(out.floats[0], out.floats[1], out.floats[2])
                                            : Quaternion(out.floats[0], out.floats[1], out.floats[2], out.floats[3]).normalized();
            // Both spellings end as x, y, z and w, so the four floats have one meaning whichever
            // was used. `integer` still holds the count from the file.
            out.floats[0] = q.x, out.floats[1] = q.y, out.floats[2] = q.z, out.floats[3] = q.w;
            return true;
        }
        case FieldKind::ObjectRef: {
            constexpr const char* kShapes = "{\"ref\": ID}, {\"resource\": PATH} or null";
            if (value.IsNull()) {
                out.kind = FieldValue::Kind::Null;
                return true;
            }
            // Exactly one member is required, so an object with both "ref" and "resource" is
            // refused instead of one of them winning.
            if (!value.IsObject() || value.MemberCount() != 1) return mismatch(kShapes);
            if (auto r = value.FindMember("ref"); r != value.MemberEnd()) {
                if (!allowLocalRefs_) {
                    Error(place, "field " + field.name + ": a data asset has no objects to refer to");
                    return false;
                }
                auto id = IdText(r->value);
                // An id of the wrong type and an unknown id both end at slots_.end(), so one check
                // covers them, and past it `id` is known to hold a value.
                auto slot = id ? slots_.find(*id) : slots_.end();
                if (slot == slots_.end()) {
                    Error(place, "field " + field.name + ": unresolved reference to id " +
                                     (id ? *id : std::string(KindText(r->value))));
                    return false;
                }
                out.kind = FieldValue::Kind::LocalRef;
                // The slot number is what the builder's table is indexed by; the id text is kept
                // beside it.
                out.integer = slot->second;
                out.text = *id;
                return true;
            }
            if (auto r = value.FindMember("resource"); r != value.MemberEnd() && r->value.IsString()) {
                out.kind = FieldValue::Kind::Resource;
                // Only the path is stored; nothing is loaded or checked for existence here.
                out.text.assign(r->value.GetString(), r->value.GetStringLength());
                return true;
            }
            return mismatch(kShapes);
        }
        case FieldKind::List: {
            if (!value.IsArray()) return mismatch("an array");
            // Elements are described by the same field, which has room for one level only, so
            // nested lists are refused, as are records without a known type.
            if (!field.listResize || !field.listElement || field.elementKind == FieldKind::List ||
                (field.elementKind == FieldKind::Record && !field.recordType)) {
                Error(place, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
                return false;
            }
            out.kind = FieldValue::Kind::List;
            out.items.resize(value.Size());
            // Combined with &=, which still evaluates its right side after a failure, so each bad
            // element is reported and the list as a whole is then refused.
            bool ok = true;
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
                ok &= ReadValue(field, field.elementKind, value[i], place.At(size_t{i}), out.items[i]);
            return ok;
        }
        default:
            Error(place, "field " + field.name + " (" + field.typeText + ") cannot be set from content");
            return false;
    }
}

}  // namespace engine
