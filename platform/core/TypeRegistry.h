/*
 * Turns member pointers into run-time descriptions of types, which other code can then use without
 * knowing the C++ type. Type or Record adds an entry and returns a builder; each builder call
 * appends to that entry and returns the builder for chaining. The C++ types are known only during
 * these calls, so they are captured in type-erased functions that later take an Object or a raw
 * address. Order matters: bases, enums, records and referenced types are looked up at the moment
 * of the call, so they need to be registered before the types that use them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Value.h"

namespace engine {

template <class T>
class TypeBuilder;

// The run-time type information of the engine and the game: names, bases, factories,
// serialised fields, enums and named methods. Each library registers its types explicitly
// through one `Register<Library>Types(TypeRegistry&)` function.
class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    // The registry owns its descriptions and is known by address to builders and to the current
    // pointer, so it can be neither copied nor moved.
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The registry of the running engine (a process-wide one when no engine has set its own).
    static TypeRegistry& Current();
    // Does not take ownership; null brings back the process-wide registry.
    static void SetCurrent(TypeRegistry* registry);

    template <class T>
    TypeBuilder<T> Type(std::string name);
    // A plain struct used as a field (a row of a data table): fields only, no object.
    template <class T>
    TypeBuilder<T> Record(std::string name);

    // Register an enum before the fields that use it. A second call for the same enum returns the
    // first description and ignores the new values.
    template <class E>
    const EnumInfo& Enum(std::string name, std::vector<std::pair<std::string, int64_t>> values) {
        static_assert(std::is_enum_v<E>);
        return AddEnum(std::type_index(typeid(E)), std::move(name), std::move(values));
    }

    // Null when nothing is registered under that name or type; no error line is written.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }
    // The most derived registered type of a live object.
    const TypeInfo* TypeOf(const Object& obj) const;

    const EnumInfo* FindEnum(std::string_view name) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    template <class E>
    const EnumInfo* EnumOf() const { return FindEnum(std::type_index(typeid(E))); }

    // A new component of the named type; nothing (and an error line) when unknown or abstract.
    std::unique_ptr<Component> Create(std::string_view name) const;

    // The name of a registered type, or of the C++ type when it is not registered.
    std::string NameOf(std::type_index type) const;

    // Every registered type and record, in registration order: for tools and checks that
    // walk all of them.
    std::vector<const TypeInfo*> All() const;

private:
    // Builders need AddType's entry only by reference, but they also use registry lookups while
    // filling it in.
    template <class T>
    friend class TypeBuilder;
    TypeInfo& AddType(std::type_index type, std::string name);
    const EnumInfo& AddEnum(std::type_index type, std::string name,
                            std::vector<std::pair<std::string, int64_t>> values);

    // These two vectors own the descriptions and keep registration order; the maps below hold
    // plain pointers into them.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    // std::less<> allows a lookup by string_view without building a std::string.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName_;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType_;
};

// Fluent registration of one type: `reg.Type<Car>("Car").Base<Behaviour>().Field("speed",
// &Car::speed).Method("Honk", &Car::Honk);`
template <class T>
class TypeBuilder {
public:
    // Holds references only, so a builder must not outlive its registry.
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base must be a base class of the type");
        // If the base is missing, the link stays null after the error line, and FindField,
        // AllFields and IsA stop at this type.
        info_.base = registry_.Of<B>();
        if (!info_.base) Debug::LogError("Type " + info_.name + ": its base is not registered yet");
        return *this;
    }

    // Describes one member in steps: its kind and related types first, then its type text, then
    // the functions that reach it. For a float member the kind comes from FieldTraits<float>, and
    // no enum, reference or list data is filled in.
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member, std::string typeText = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldTraits<F>::kind;
        f.cppType = std::type_index(typeid(F));
        if constexpr (FieldTraits<F>::kind == FieldKind::List) {
            using E = typename FieldTraits<F>::Element;
            f.elementKind = FieldTraits<E>::kind;
            // For a list of enums the description belongs to the element type, while `kind` stays
            // List.
            if constexpr (std::is_enum_v<E>) f.enumInfo = registry_.template EnumOf<E>();
            if constexpr (FieldTraits<E>::kind == FieldKind::ObjectRef)
                f.refType = std::type_index(typeid(typename FieldTraits<E>::Target));
        }
        if constexpr (std::is_enum_v<F>) {
            // SetFromText and GetText access enum fields through an int pointer, so another width
            // would touch the wrong bytes.
            static_assert(sizeof(F) == sizeof(int), "enum fields are stored as int");
            // Null if the enum is not registered yet; the field then reads and writes as a number
            // only.
            f.enumInfo = registry_.template EnumOf<F>();
        }
        if constexpr (FieldTraits<F>::kind == FieldKind::ObjectRef)
            f.refType = std::type_index(typeid(typename FieldTraits<F>::Target));
        f.typeText = typeText.empty() ? TypeText<F>() : std::move(typeText);
        // FieldTraits cannot know which structs are registered, so a class of kind Other is looked
        // up at run time. It becomes a Record only if Record was called for it earlier; otherwise
        // it stays Other.
        if constexpr (std::is_class_v<F> && FieldTraits<F>::kind == FieldKind::Other) {
            if (const TypeInfo* r = registry_.Find(std::type_index(typeid(F))); r && r->isRecord) {
                f.kind = FieldKind::Record;
                f.recordType = r;
            }
        }
        if constexpr (FieldTraits<F>::kind == FieldKind::List) {
            using E = typename FieldTraits<F>::Element;
            // The same lookup for list elements: a list of a registered struct has kind List,
            // elementKind Record and recordType set to the struct's description.
            if constexpr (std::is_class_v<E> && FieldTraits<E>::kind == FieldKind::Other) {
                if (const TypeInfo* r = registry_.Find(std::type_index(typeid(E))); r && r->isRecord) {
                    f.elementKind = FieldKind::Record;
                    f.recordType = r;
                }
            }
        }
        // `owner` must point to the T itself: a void pointer carries no type, so the cast cannot
        // adjust an address taken through a base class.
        f.addressIn = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        // Only types derived from Object can be reached from an Object reference, so a record's
        // fields leave `address` and `copy` empty.
        if constexpr (std::is_base_of_v<Object, T>) {
            f.address = [member](Object& o) -> void* { return &(static_cast<T&>(o).*member); };
            // For a member that cannot be assigned, `copy` stays empty, so callers must test it
            // before use.
            if constexpr (std::is_copy_assignable_v<F>)
                f.copy = [member](Object& to, Object& from) {
                    static_cast<T&>(to).*member = static_cast<T&>(from).*member;
                };
        }
        if constexpr (FieldTraits<F>::kind == FieldKind::ObjectRef) {
            AddRefAccess<F>(f);
        } else if constexpr (FieldTraits<F>::kind == FieldKind::List) {
            using E = typename FieldTraits<F>::Element;
            // Reference access works on one element here, so its slot is an address from
            // listElement and not that of the list.
            if constexpr (FieldTraits<E>::kind == FieldKind::ObjectRef) AddRefAccess<E>(f);
            f.listSize = [](const void* l) { return static_cast<const F*>(l)->size(); };
            // Resizing can move the elements, so fetch their addresses again afterwards.
            f.listResize = [](void* l, size_t n) { static_cast<F*>(l)->resize(n); };
            // std::vector<bool> packs its elements into bits, so a single one has no address to
            // return.
            if constexpr (!std::is_same_v<E, bool>)
                f.listElement = [](void* l, size_t i) -> void* { return &(*static_cast<F*>(l))[i]; };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The return value is dropped: `invoke` reports only whether the call was made.
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)()) {
        return AddMethod0(std::move(name), [method](T& o) { (o.*method)(); });
    }
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)() const) {
        return AddMethod0(std::move(name), [method](T& o) { (o.*method)(); });
    }
    // The argument is held as a decayed value, so a method taking const std::string& gets a
    // std::string that lives until the call returns.
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(A)) {
        return AddMethod1<std::decay_t<A>>(std::move(name), [method](T& o, std::decay_t<A>& a) { (o.*method)(a); });
    }
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(A) const) {
        return AddMethod1<std::decay_t<A>>(std::move(name), [method](T& o, std::decay_t<A>& a) { (o.*method)(a); });
    }

private:
    // Fills in the reference functions for reference type R. The kind of reference decides who may
    // set it: a shared asset needs an owner's share, other references take a plain pointer.
    template <class R>
    static void AddRefAccess(FieldInfo& f) {
        using U = typename FieldTraits<R>::Target;
        f.readRef = [](const void* slot) -> Object* {
            U* target = static_cast<const R*>(slot)->get();
            // A target type that does not derive from Object, such as an interface, needs a
            // run-time cast, which gives null if the object behind it is no Object.
            if constexpr (std::is_base_of_v<Object, U>) return target;
            else return dynamic_cast<Object*>(target);
        };
        if constexpr (IsSharedAsset<R>::value) {
            f.writeRef = [](void* slot, Object* target) {
                // A raw pointer carries no ownership, so it cannot be turned into a share of the
                // asset.
                if (target) return false;  // a share comes only through writeShared
                static_cast<R*>(slot)->reset();
                return true;
            };
            f.writeShared = [](void* slot, std::shared_ptr<Object> asset) {
                auto typed = std::dynamic_pointer_cast<U>(asset);
                // Tells a wrong type from an empty asset: the wrong type is refused and the field
                // keeps its value, while an empty asset passes and clears it.
                if (asset && !typed) return false;
                *static_cast<R*>(slot) = std::move(typed);
                return true;
            };
        } else {
            f.writeRef = [](void* slot, Object* target) {
                U* typed = nullptr;
                if (target) {
                    typed = dynamic_cast<U*>(target);
                    // Returns before Reset, so a refused target leaves the old reference in place.
                    if (!typed) return false;
                }
                static_cast<R*>(slot)->Reset(typed);
                return true;
            };
        }
    }

    // Wraps a call without arguments; `arity` stays 0 and the passed Value is ignored.
    template <class Call>
    TypeBuilder& AddMethod0(std::string name, Call call) {
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [call](Object& o, const Value&) {
            call(static_cast<T&>(o));
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    // Wraps a call with one argument. Arg must be default-constructible, because the Value is
    // converted into an existing variable.
    template <class Arg, class Call>
    TypeBuilder& AddMethod1(std::string name, Call call) {
        MethodInfo m;
        m.name = std::move(name);
        m.arity = 1;
        m.argTypeText = TypeText<Arg>();
        m.invoke = [call](Object& o, const Value& v) {
            Arg arg{};
            // A failed conversion returns before the method runs, so the object is left untouched.
            if (!v.To(arg)) return false;
            call(static_cast<T&>(o), arg);
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Builds the type's name recursively: a list of a registered enum named "Mode" gives
    // "List<Mode>". An enum, struct or reference target not registered yet gets its C++ name, and
    // the text is not updated later.
    template <class F>
    std::string TypeText() const {
        if constexpr (std::is_enum_v<F>) {
            const EnumInfo* e = registry_.template EnumOf<F>();
            return e ? e->name : registry_.NameOf(std::type_index(typeid(F)));
        } else if constexpr (FieldTraits<F>::kind == FieldKind::ObjectRef) {
            return registry_.NameOf(std::type_index(typeid(typename FieldTraits<F>::Target)));
        } else if constexpr (FieldTraits<F>::kind == FieldKind::List) {
            return "List<" + TypeText<typename FieldTraits<F>::Element>() + ">";
        } else if constexpr (FieldTraits<F>::builtinName != nullptr) {
            return FieldTraits<F>::builtinName;
        } else {
            return registry_.NameOf(std::type_index(typeid(F)));
        }
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
    static_assert(!std::is_base_of_v<Object, T>, "records are plain structs; objects use Type");
    TypeInfo& info = AddType(std::type_index(typeid(T)), std::move(name));
    // Set before the builder is returned, so a record with a list of its own type already finds
    // itself marked as a record.
    info.isRecord = true;
    return TypeBuilder<T>(*this, info);
}

// Adds a type and, where T allows it, a way to create it. Abstract types and those without a
// default constructor get no factory, but their fields and methods can still be registered.
template <class T>
TypeBuilder<T> TypeRegistry::Type(std::string name) {
    TypeInfo& info = AddType(std::type_index(typeid(T)), std::move(name));
    info.phases = PhasesOf<T>();
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] {
            auto c = std::make_unique<T>();
            // T is still known here; the caller receives only a Component pointer, so the phases
            // are stored in the instance first.
            static_cast<Component&>(*c).phases_ = PhasesOf<T>();
            return std::unique_ptr<Component>(std::move(c));
        };
    }
    // Components are excluded, so a type has at most one of the two factories.
    if constexpr (std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info.objectFactory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
    return TypeBuilder<T>(*this, info);
}

}  // namespace engine
