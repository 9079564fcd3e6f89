/*
 * Turns live object trees into JSON text in two passes. The first walks the trees, records which
 * objects and components they hold, and settles the local ids; it must finish before the second,
 * which builds entries recursively from object down to field value and looks those ids up whenever
 * it meets a reference. Beside each live value travels the JSON it was read from, if there is any,
 * and this steers key order, spelling and the omission of defaults. The JSON built on the way
 * takes its memory from the allocator of out_, which is shared by the whole writer.
 */
#include "platform/runtime/ContentWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/runtime/ContentForm.h"
#include "platform/runtime/ResourceCache.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Accepts null and non-objects, so lookups can be chained without checks in between. A key whose
// value is JSON null still gives a non-null pointer: callers use the result to ask whether the
// file wrote the key.
const Json* Member(const Json* object, const char* key) {
    if (!object || !object->IsObject()) return nullptr;
    auto it = object->FindMember(key);
    return it == object->MemberEnd() ? nullptr : &it->value;
}

// Past the end gives null, so elements added to a list since the file was read simply have no
// earlier form.
const Json* Element(const Json* array, size_t i) {
    return array && array->IsArray() && i < array->Size() ? &(*array)[static_cast<rapidjson::SizeType>(i)] : nullptr;
}

// The member names of `form` in its order, then the given ones it lacks.
std::vector<std::string> KeyOrder(const Json* form, std::initializer_list<const char*> canonical) {
    // With a form of "tag", "name" and the canonical "name", "tag", "layer", the result is "tag",
    // "name", "layer". Keys of the file that a caller does not know are listed too, but match none
    // of its branches and so are not written.
    std::vector<std::string> keys;
    if (form && form->IsObject())
        for (const auto& m : form->GetObject()) keys.emplace_back(m.name.GetString(), m.name.GetStringLength());
    for (const char* k : canonical)
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.emplace_back(k);
    return keys;
}

// The float's shortest decimal, as the double that decimal reads as: printed, it gives the
// same digits, and read back into a float it gives the same float.
double Shortest(float v) {
    char buf[32];
    // Widening 0.1f directly would print as 0.10000000149011612; going through the text "0.1"
    // prints 0.1. to_chars adds no terminator, which strtod needs, and a float's shortest form
    // leaves ample room for one in 32 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// Parents come before their children, and siblings in child order. New ids are numbered in this
// order, so the same tree gets the same numbers.
void Walk(GameObject& go, const std::function<void(GameObject&)>& visit) {
    visit(go);
    for (Transform* child : go.transform()->children()) Walk(*child->gameObject(), visit);
}

// A reference to an object's transform is written as one to the object: the reader gives a
// transform field the object's transform, and a plain transform has no entry to carry an id.
Object* Referable(Object* target) {
    if (auto* t = dynamic_cast<Transform*>(target); t && t->gameObject()) return t->gameObject();
    return target;
}

// Rotations equal to the last bits the reader's normalising leaves.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    // The tolerance is absolute and applies to each of the four parts, which suits parts of unit
    // quaternions, as these lie between -1 and 1.
    auto close = [](float x, float y) { return std::fabs(x - y) <= 1e-6f; };
    const bool same = close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z) && close(a.w, b.w);
    // A quaternion and its negation describe the same rotation: (0, 0, 0, 1) and (0, 0, 0, -1) are
    // both no turn at all.
    const bool opposite = close(a.x, -b.x) && close(a.y, -b.y) && close(a.z, -b.z) && close(a.w, -b.w);
    return same || opposite;
}

// The fields the reader can set: others are live state only and are never written.
bool Writable(const FieldInfo& f) {
    switch (f.kind) {
        case FieldKind::Other: return false;
        case FieldKind::Record: return f.recordType != nullptr;
        case FieldKind::List:
            // Writing never resizes a list, but one that cannot be resized could not be filled on
            // reading. For a list of lists, elementKind only says that the elements are lists, not
            // what those hold.
            if (!f.listResize || f.elementKind == FieldKind::List || f.elementKind == FieldKind::Other) return false;
            if (f.elementKind == FieldKind::Record && !f.recordType) return false;
            return static_cast<bool>(f.listElement);  // lists of bool have none, and do not read
        default: return true;
    }
}

// Compares registered types instead of casting, because a cast would also accept types derived
// from Transform, and those need an entry of their own.
bool IsPlainTransform(const Component& c) {
    return TypeRegistry::Current().TypeOf(c) == TypeRegistry::Current().Of<Transform>();
}

}  // namespace

// The form is kept as a plain pointer and not owned, so it must outlive the writer. out_ is never
// printed itself; it is here for its allocator.
ContentWriter::ContentWriter(const ContentForm* form) : form_(form) { out_.SetObject(); }
// Defined here because the header only declares Component, and destroying the unique_ptr values in
// defaults_ needs the complete type.
ContentWriter::~ContentWriter() = default;

// Writing goes on after an error with a substitute or a gap in the text, so a caller learns only
// from errorCount() that something was not saved.
void ContentWriter::Error(const std::string& what, const Object* context) {
    ++errors_;
    Debug::LogError("Content writer: " + what, context);
}

std::string ContentWriter::WriteScene(const std::vector<GameObject*>& roots) {
    // All roots are prepared together before any is written, so a reference from the first root
    // into the last already counts as inside the tree and has its id.
    Prepare(roots);
    Json objects(rapidjson::kArrayType);
    for (GameObject* go : roots) objects.PushBack(ObjectEntry(*go), out_.GetAllocator());
    Json doc(rapidjson::kObjectType);
    // RapidJSON moves the value into the document and leaves `objects` null, so it must not be
    // used after this.
    doc.AddMember("objects", objects, out_.GetAllocator());
    return Text(doc);
}

std::string ContentWriter::WriteTemplate(GameObject& root) {
    Prepare({&root});
    Json doc(rapidjson::kObjectType);
    doc.AddMember("$template", ObjectEntry(root), out_.GetAllocator());
    return Text(doc);
}

std::string ContentWriter::Text(const Json& document) const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 1);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Which objects the tree holds, which of them fields refer to, and the ids to write: the
// file's own where it had one, a new number for every other target of a reference.
void ContentWriter::Prepare(const std::vector<GameObject*>& roots) {
    // Each object is followed by its own components. The loops below all go through this one list.
    std::vector<Object*> order;
    for (GameObject* root : roots)
        Walk(*root, [&](GameObject& go) {
            inTree_.insert(go.GetInstanceID());
            order.push_back(&go);
            for (const auto& c : go.components()) {
                inTree_.insert(c->GetInstanceID());
                order.push_back(c.get());
            }
        });
    // The file's ids are all gathered before any new one is chosen, as a later object may own a
    // low number. They are compared as text, so a file id of 7 and one of "7" both keep the number
    // 7 from being given out.
    for (Object* obj : order) {
        const Json* id = form_ ? Member(form_->FormOf(obj), "id") : nullptr;
        if (id) usedIds_.insert(id->IsString() ? std::string(id->GetString(), id->GetStringLength())
                                               : std::to_string(id->IsInt64() ? id->GetInt64() : 0));
    }
    const TypeRegistry& types = TypeRegistry::Current();
    // Only components have registered fields, so the game objects in the list are passed over
    // here.
    for (Object* obj : order) {
        auto* c = dynamic_cast<Component*>(obj);
        const TypeInfo* type = c ? types.TypeOf(*c) : nullptr;
        if (!type) continue;
        for (const FieldInfo* f : type->AllFields())
            if (f->address) CollectRefs(*f, f->kind, f->address(*c));
    }
    // An id from the file is kept even when nothing refers to it any more; other objects get one
    // only if referenced. With ids 1 and 3 in the file, two newly referenced objects receive 2 and
    // 4.
    for (Object* obj : order) {
        const Json* id = form_ ? Member(form_->FormOf(obj), "id") : nullptr;
        if (id) {
            ids_[obj->GetInstanceID()].CopyFrom(*id, out_.GetAllocator());
        } else if (referenced_.count(obj->GetInstanceID())) {
            while (usedIds_.count(std::to_string(nextId_))) ++nextId_;
            usedIds_.insert(std::to_string(nextId_));
            ids_[obj->GetInstanceID()] = Json(static_cast<int64_t>(nextId_++));
        }
    }
}

// `kind` is separate from field.kind because a list's elements are visited with the list's own
// FieldInfo but its elementKind; `slot` then points at one element.
void ContentWriter::CollectRefs(const FieldInfo& field, FieldKind kind, void* slot) {
    switch (kind) {
        case FieldKind::ObjectRef:
            // These conditions must match the local branch of Ref: a target written there as a
            // local id needs to have been noted here, or it would have no id. Shared fields are
            // written as resource paths and need none.
            if (!field.writeShared && field.readRef)
                if (Object* target = field.readRef(slot); IsAlive(target) && inTree_.count(target->GetInstanceID()))
                    referenced_.insert(Referable(target)->GetInstanceID());
            break;
        case FieldKind::List:
            if (field.elementKind == FieldKind::Bool || !field.listElement) break;
            for (size_t i = 0, n = field.listSize(slot); i < n; ++i)
                CollectRefs(field, field.elementKind, field.listElement(slot, i));
            break;
        case FieldKind::Record:
            if (!field.recordType) break;
            for (const FieldInfo* m : field.recordType->AllFields()) CollectRefs(*m, m->kind, m->addressIn(slot));
            break;
        default: break;
    }
}

// Gives JSON null for an object without an id. The stored id is copied, since adding it to an
// entry moves it, and several references may need the same one.
Json ContentWriter::IdOf(const Object& obj) {
    Json id;
    if (auto it = ids_.find(obj.GetInstanceID()); it != ids_.end()) id.CopyFrom(it->second, out_.GetAllocator());
    return id;
}

// A key is written when the file had it or when the live value differs from the default: a new
// object named "GameObject" on layer 0 gets neither "name" nor "layer".
Json ContentWriter::ObjectEntry(GameObject& go) {
    auto& a = out_.GetAllocator();
    const Json* form = form_ ? form_->FormOf(&go) : nullptr;
    auto had = [form](const char* key) { return Member(form, key) != nullptr; };
    Json entry(rapidjson::kObjectType);
    for (const std::string& key :
         KeyOrder(form, {"name", "tag", "layer", "active", "id", "transform", "components", "children"})) {
        // Given the allocator, RapidJSON copies the characters. Without the copy the entry would
        // point into `key`, which is gone once the loop ends.
        Json name(key.c_str(), a);
        if (key == "name") {
            if (had("name") || go.name() != "GameObject") entry.AddMember(name, Json(go.name().c_str(), a), a);
        } else if (key == "tag") {
            if (had("tag") || go.tag() != "Untagged") entry.AddMember(name, Json(go.tag().c_str(), a), a);
        } else if (key == "layer") {
            if (had("layer") || go.layer() != 0) entry.AddMember(name, Json(go.layer()), a);
        } else if (key == "active") {
            if (had("active") || !go.activeSelf()) entry.AddMember(name, Json(go.activeSelf()), a);
        } else if (key == "id") {
            if (Json id = IdOf(go); !id.IsNull()) entry.AddMember(name, id, a);
        } else if (key == "transform") {
            Json t = TransformEntry(*go.transform(), Member(form, "transform"));
            if (had("transform") || t.MemberCount() > 0) entry.AddMember(name, t, a);
        } else if (key == "components") {
            Json comps = Components(go);
            if (had("components") || !comps.Empty()) entry.AddMember(name, comps, a);
        } else if (key == "children") {
            Json kids(rapidjson::kArrayType);
            // Each child finds its own form through FormOf rather than by its place in the file's
            // "children", so reordered or moved children keep their spelling.
            for (Transform* child : go.transform()->children()) kids.PushBack(ObjectEntry(*child->gameObject()), a);
            if (had("children") || !kids.Empty()) entry.AddMember(name, kids, a);
        }
    }
    return entry;
}

// Returns an empty object when nothing differs from the identity and the file wrote none of the
// three; the caller then leaves the key out, unless the file had it.
Json ContentWriter::TransformEntry(Transform& t, const Json* form) {
    auto& a = out_.GetAllocator();
    Json entry(rapidjson::kObjectType);
    const Vector3 p = t.localPosition(), s = t.localScale();
    const Quaternion q = t.localRotation();
    for (const std::string& key : KeyOrder(form, {"position", "rotation", "scale"})) {
        const Json* was = Member(form, key.c_str());
        Json name(key.c_str(), a);
        if (key == "position" && (was || p != Vector3::zero())) {
            const float v[] = {p.x, p.y, p.z};
            entry.AddMember(name, Floats(v, 3, was), a);
        } else if (key == "rotation" && (was || !(q == Quaternion::identity()))) {
            const float v[] = {q.x, q.y, q.z, q.w};
            entry.AddMember(name, Rotation(v, was), a);
        } else if (key == "scale" && (was || s != Vector3::one())) {
            const float v[] = {s.x, s.y, s.z};
            entry.AddMember(name, Floats(v, 3, was), a);
        }
    }
    return entry;
}

Json ContentWriter::Components(GameObject& go) {
    Json list(rapidjson::kArrayType);
    const auto& comps = go.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        // The object's own plain transform is the "transform" key; it gets an entry only
        // when the file gave it one.
        if (i == 0 && IsPlainTransform(c) && !(form_ && form_->FormOf(&c))) continue;
        Json entry = ComponentEntry(c);
        // Null marks a component that could not be written and was already reported; it is left
        // out of the list instead of appearing as a null element.
        if (!entry.IsNull()) list.PushBack(entry, out_.GetAllocator());
    }
    return list;
}

Json ContentWriter::ComponentEntry(Component& c) {
    auto& a = out_.GetAllocator();
    const TypeInfo* type = TypeRegistry::Current().TypeOf(c);
    if (!type) {
        Error("a component of an unregistered type on \"" + c.gameObject()->name() + "\" cannot be saved", &c);
        return Json();
    }
    const Json* form = form_ ? form_->FormOf(&c) : nullptr;
    Json entry(rapidjson::kObjectType);
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    for (const std::string& key : KeyOrder(form, {"type", "id", "enabled", "fields"})) {
        Json name(key.c_str(), a);
        if (key == "type") {
            // The name comes from the registry and not from the file, so the entry states the
            // component's live type.
            entry.AddMember(name, Json(type->name.c_str(), a), a);
        } else if (key == "id") {
            if (Json id = IdOf(c); !id.IsNull()) entry.AddMember(name, id, a);
        } else if (key == "enabled") {
            // Only behaviours carry the flag. It is written when false, or when the file spelled
            // it out.
            if (behaviour && (Member(form, "enabled") || !behaviour->enabled()))
                entry.AddMember(name, Json(behaviour->enabled()), a);
        } else if (key == "fields") {
            Json fields = Fields(c, *type, Member(form, "fields"));
            if (Member(form, "fields") || fields.MemberCount() > 0) entry.AddMember(name, fields, a);
        }
    }
    return entry;
}

// Builds one instance per type on first need and keeps it for the writer's life. A type without a
// factory is remembered as null, so later lookups give null as well.
const Component* ContentWriter::DefaultOf(const TypeInfo& type) {
    auto it = defaults_.find(&type);
    if (it == defaults_.end()) it = defaults_.emplace(&type, type.factory ? type.factory() : nullptr).first;
    return it->second.get();
}

Json ContentWriter::Fields(Component& c, const TypeInfo& type, const Json* form) {
    auto& a = out_.GetAllocator();
    Json fields(rapidjson::kObjectType);
    const auto all = type.AllFields();
    // The fields the file wrote come first, in its order, then the others in registered order, so
    // new fields do not disturb the existing lines.
    std::vector<const FieldInfo*> order;
    if (form && form->IsObject())
        for (const auto& m : form->GetObject())
            if (const FieldInfo* f = type.FindField(std::string_view(m.name.GetString(), m.name.GetStringLength())))
                order.push_back(f);
    for (const FieldInfo* f : all)
        if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
    // The field accessors take a mutable component. The cast serves only that: the default is read
    // here, never changed.
    auto* fallback = const_cast<Component*>(DefaultOf(type));
    for (const FieldInfo* f : order) {
        if (!f->address || !Writable(*f)) continue;
        const Json* was = Member(form, f->name.c_str());
        // The file's JSON for this field goes along so that an unchanged value keeps its spelling;
        // the component goes along as the context for error lines.
        Json value = Value(*f, f->kind, f->address(c), was, &c);
        if (!was) {
            // Left out while it holds the type's default, as files leave defaults out.
            if (!fallback) continue;
            // The default passes through the same conversion, so the comparison is between the two
            // JSON values as they would be written and works alike for every kind, records and
            // lists included.
            Json standard = Value(*f, f->kind, f->address(*fallback), nullptr, fallback);
            if (value == standard) continue;
        }
        fields.AddMember(Json(f->name.c_str(), a), value, a);
    }
    return fields;
}

Json ContentWriter::Float(float v, const Json* form) {
    // Keeps the file's number while it still reads as this float: 1.0 stays 1.0 instead of turning
    // into 1, and 0.30000001 is not rewritten as 0.3.
    if (form && form->IsNumber() && static_cast<float>(form->GetDouble()) == v) return Json(*form, out_.GetAllocator());
    // JSON has no spelling for NaN or infinity. NaN gets past the test above because it equals
    // nothing, itself included.
    if (!std::isfinite(v)) {
        Error("a number that is not finite cannot be saved; 0 is written", nullptr);
        return Json(0);
    }
    // Whole values are written as integers, 2 and not 2.0. The bound keeps the cast well inside
    // the range of int64_t, since converting a float beyond it is undefined.
    if (v == std::floor(v) && std::fabs(v) < 1e15f) return Json(static_cast<int64_t>(v));
    return Json(Shortest(v));
}

Json ContentWriter::Number(double v, const Json* form) {
    if (form && form->IsNumber() && form->GetDouble() == v) return Json(*form, out_.GetAllocator());
    if (!std::isfinite(v)) {
        Error("a number that is not finite cannot be saved; 0 is written", nullptr);
        return Json(0);
    }
    if (v == std::floor(v) && std::fabs(v) < 1e15) return Json(static_cast<int64_t>(v));
    // No detour through Shortest is needed, as RapidJSON prints a double with digits that read
    // back as the same double.
    return Json(v);
}

Json ContentWriter::Floats(const float* v, size_t n, const Json* form) {
    Json list(rapidjson::kArrayType);
    // Numbers are matched one by one only if the count agrees. With [1.0, 2, 3] in the file and
    // the second now 5, the result is [1.0, 5, 3]; an array of another length is spelled anew.
    const bool sameLength = form && form->IsArray() && form->Size() == n;
    for (size_t i = 0; i < n; ++i) list.PushBack(Float(v[i], sameLength ? Element(form, i) : nullptr), out_.GetAllocator());
    return list;
}

// Rotations keep the file's form: Euler degrees stay degrees (the file's own numbers while
// they still give this rotation), four numbers stay a quaternion.
Json ContentWriter::Rotation(const float q[4], const Json* form) {
    const Quaternion live(q[0], q[1], q[2], q[3]);
    const bool euler = form && form->IsArray() && form->Size() == 3;
    if (euler) {
        bool numbers = true;
        // GetDouble may only be called on numbers, so an array holding anything else is treated as
        // not matching and is replaced.
        for (const auto& e : form->GetArray()) numbers &= e.IsNumber();
        if (numbers) {
            const Quaternion was = Quaternion::Euler(static_cast<float>((*form)[0].GetDouble()),
                                                     static_cast<float>((*form)[1].GetDouble()),
                                                     static_cast<float>((*form)[2].GetDouble()));
            // The array is reused whole, because many triples of angles give one rotation: a turn
            // of -90 degrees written by hand would otherwise risk coming back as 270.
            if (SameRotation(was, live)) return Json(*form, out_.GetAllocator());
        }
        const Vector3 e = live.eulerAngles();
        const float v[] = {e.x, e.y, e.z};
        return Floats(v, 3, nullptr);
    }
    if (form && form->IsArray() && form->Size() == 4) {
        bool numbers = true;
        for (const auto& e : form->GetArray()) numbers &= e.IsNumber();
        if (numbers) {
            // Normalised before comparing, since the file need not hold a unit quaternion: [0, 0,
            // 0, 2] stands for (0, 0, 0, 1) and is kept as written.
            const Quaternion was = Quaternion(static_cast<float>((*form)[0].GetDouble()), static_cast<float>((*form)[1].GetDouble()),
                                              static_cast<float>((*form)[2].GetDouble()), static_cast<float>((*form)[3].GetDouble()))
                                       .normalized();
            if (SameRotation(was, live)) return Json(*form, out_.GetAllocator());
        }
    }
    return Floats(q, 4, nullptr);
}

// `slot` must point at a value of the type that `kind` names, as the casts below do not check it.
// For a list element, `kind` differs from field.kind. `form` is the file's JSON for this same
// value, or null.
Json ContentWriter::Value(const FieldInfo& field, FieldKind kind, void* slot, const Json* form, const Object* owner) {
    auto& a = out_.GetAllocator();
    switch (kind) {
        case FieldKind::Bool: return Json(*static_cast<bool*>(slot));
        case FieldKind::Int: return Json(*static_cast<int*>(slot));
        case FieldKind::Int64: return Json(*static_cast<int64_t*>(slot));
        case FieldKind::Float: return Float(*static_cast<float*>(slot), form);
        case FieldKind::Double: return Number(*static_cast<double*>(slot), form);
        case FieldKind::String: return Json(static_cast<std::string*>(slot)->c_str(), a);
        case FieldKind::Enum: {
            // Enums are read as int, so a registered enum field must have that size. A number in
            // the file stays a number; otherwise the first name with this value is used, and a
            // value without a name is written as a number.
            const int v = *static_cast<int*>(slot);
            const bool asNumber = form && form->IsNumber();
            if (!asNumber && field.enumInfo)
                for (const auto& [name, value] : field.enumInfo->values)
                    if (value == v) return Json(name.c_str(), a);
            return Json(v);
        }
        case FieldKind::Vector2: {
            const auto& v = *static_cast<Vector2*>(slot);
            const float f[] = {v.x, v.y};
            return Floats(f, 2, form);
        }
        case FieldKind::Vector3: {
            const auto& v = *static_cast<Vector3*>(slot);
            const float f[] = {v.x, v.y, v.z};
            return Floats(f, 3, form);
        }
        case FieldKind::Vector4: {
            const auto& v = *static_cast<Vector4*>(slot);
            const float f[] = {v.x, v.y, v.z, v.w};
            return Floats(f, 4, form);
        }
        case FieldKind::Rect: {
            const auto& r = *static_cast<Rect*>(slot);
            const float f[] = {r.x, r.y, r.width, r.height};
            return Floats(f, 4, form);
        }
        case FieldKind::Color: {
            const auto& c = *static_cast<Color*>(slot);
            const float f[] = {c.r, c.g, c.b, c.a};
            // Alpha is dropped only when it is 1 and the file did not write four numbers. A file's
            // [1, 0, 0] whose alpha is now 0.5 becomes [1, 0, 0, 0.5].
            const bool opaqueShort = c.a == 1.0f && (!form || (form->IsArray() && form->Size() == 3));
            return Floats(f, opaqueShort ? 3 : 4, form);
        }
        case FieldKind::Quaternion: {
            const auto& q = *static_cast<Quaternion*>(slot);
            const float f[] = {q.x, q.y, q.z, q.w};
            return Rotation(f, form);
        }
        case FieldKind::Record: {
            Json record(rapidjson::kObjectType);
            if (!field.recordType) return record;
            std::vector<const FieldInfo*> order;
            if (form && form->IsObject())
                for (const auto& m : form->GetObject())
                    if (const FieldInfo* f =
                            field.recordType->FindField(std::string_view(m.name.GetString(), m.name.GetStringLength())))
                        order.push_back(f);
            for (const FieldInfo* m : field.recordType->AllFields())
                if (std::find(order.begin(), order.end(), m) == order.end()) order.push_back(m);
            // Members are not compared with defaults one by one: once a record is written, all its
            // writable members are.
            for (const FieldInfo* m : order) {
                if (!Writable(*m)) continue;
                record.AddMember(Json(m->name.c_str(), a),
                                 Value(*m, m->kind, m->addressIn(slot), Member(form, m->name.c_str()), owner), a);
            }
            return record;
        }
        case FieldKind::ObjectRef: return Ref(field, slot, form, owner);
        case FieldKind::List: {
            Json list(rapidjson::kArrayType);
            if (!field.listElement) return list;
            // Forms are matched by position. After an insertion an element may meet its
            // neighbour's form, but a number or reference in it is reused only if it still gives
            // the live value.
            for (size_t i = 0, n = field.listSize(slot); i < n; ++i)
                list.PushBack(Value(field, field.elementKind, field.listElement(slot, i), Element(form, i), owner), a);
            return list;
        }
        default: return Json();
    }
}

// Tried in order: null for nothing or a destroyed target, a local id for a target in the tree, a
// resource path, and last an error with null.
Json ContentWriter::Ref(const FieldInfo& field, void* slot, const Json* form, const Object* owner) {
    auto& a = out_.GetAllocator();
    Object* target = field.readRef ? field.readRef(slot) : nullptr;
    if (!IsAlive(target)) return Json();
    if (!field.writeShared && inTree_.count(target->GetInstanceID())) {
        // The file's own id while it still names this target (or the object of this
        // component, or a component of this object, which the reader resolves the same way).
        if (const Json* id = Member(form, "ref"); id && form_) {
            Object* was = form_->Target(*id);
            auto* wasComponent = dynamic_cast<Component*>(was);
            auto* targetComponent = dynamic_cast<Component*>(target);
            if (was == target || (wasComponent && wasComponent->gameObject() == target) ||
                (targetComponent && targetComponent->gameObject() == was))
                return Json(*form, a);
        }
        Json ref(rapidjson::kObjectType);
        // Uses the same mapping as CollectRefs, which noted the game object and not its transform;
        // asking for the transform's id could give null.
        ref.AddMember("ref", IdOf(*Referable(target)), a);
        return ref;
    }
    const std::string path = ResourceCache::Current().PathOf(target);
    if (path.empty()) {
        Error("field " + field.name + " refers to \"" + target->name() +
                  "\", which is neither in this file nor a resource; it is saved empty",
              owner);
        return Json();
    }
    if (const Json* was = Member(form, "resource"); was && was->IsString()) {
        // Leading slashes are ignored in the comparison, so "/ui/panel" in the file still matches
        // the path "ui/panel" and is kept with its slash.
        std::string_view text(was->GetString(), was->GetStringLength());
        while (!text.empty() && text.front() == '/') text.remove_prefix(1);
        if (text == path) return Json(*form, a);
    }
    Json ref(rapidjson::kObjectType);
    ref.AddMember("resource", Json(path.c_str(), a), a);
    return ref;
}

}  // namespace engine
