#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class Component;
class Value;

// The shapes of serialised fields that content loading, Instantiate and text setters handle.
enum class FieldKind {
    Bool, Int, Int64, Float, Double, String, Enum, ObjectRef,
    Vector2, Vector3, Vector4, Quaternion, Color, Rect, List,
    Record,  // a plain registered struct (TypeRegistry::Record), its fields nested
    Other
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;  // in value order

    // Exact, case-sensitive name match.
    std::optional<int64_t> Parse(std::string_view text) const;
    // The name of `value`, or its number as text when no name has it.
    std::string NameOf(int64_t value) const;
};

struct TypeInfo;

struct FieldInfo {
    std::string name;
    std::string typeText;  // the type as the game names it, e.g. "System.Single"
    FieldKind kind = FieldKind::Other;
    FieldKind elementKind = FieldKind::Other;   // for lists
    const EnumInfo* enumInfo = nullptr;         // for enums (and lists of them)
    std::type_index refType = typeid(void);     // for object references (and lists of them)
    std::type_index cppType = typeid(void);
    const TypeInfo* recordType = nullptr;       // for records (and lists of them)
    // Address of the field inside an object of the declaring type (empty for record fields).
    std::function<void*(Object&)> address;
    // Address of the field inside the declaring type given a pointer to that type: how the
    // fields of a record are reached.
    std::function<void*(void* owner)> addressIn;
    // Copies the field from another object of the declaring type (Instantiate of a live object).
    std::function<void(Object& to, Object& from)> copy;
    // Object references (the field, or one element of a list of them) at `slot`: the field's
    // address or a list element's. writeRef refuses (false) a target of another type; nothing
    // clears the reference.
    std::function<Object*(const void* slot)> readRef;
    std::function<bool(void* slot, Object* target)> writeRef;
    // Set for shared-asset references (std::shared_ptr fields): takes a share of the asset;
    // false for an asset of another type. writeRef then only clears.
    std::function<bool(void* slot, std::shared_ptr<Object> asset)> writeShared;
    // Lists, given the list's address: element count, resize (new elements value-initialised)
    // and the address of one element. listElement is empty for lists of bool.
    std::function<size_t(const void* list)> listSize;
    std::function<void(void* list, size_t count)> listResize;
    std::function<void*(void* list, size_t index)> listElement;

    // Sets a bool, number, string or enum field from its text ("True", "2.5", a name).
    // False with an error line when the text does not fit the field.
    bool SetFromText(Object& obj, std::string_view text) const;
    // The field's text in the same forms; empty for shapes without one.
    std::string GetText(Object& obj) const;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    std::string argTypeText;
    // Calls the method; false when the argument does not convert to the parameter type.
    std::function<bool(Object&, const Value&)> invoke;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    bool isRecord = false;  // a plain struct nested in fields, not an object
    uint32_t phases = 0;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    // For other engine objects (data assets): a new instance; empty for components.
    std::function<std::unique_ptr<Object>()> objectFactory;
    std::vector<FieldInfo> fields;                        // declaration order, own fields only
    std::vector<MethodInfo> methods;

    // Own fields and methods first, then the base's.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // All fields, base classes' first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
    // True when this type or one of its bases has that name.
    bool IsA(std::string_view typeName) const;
    bool IsA(const TypeInfo* other) const;
};

}  // namespace engine
