/*
 * Maps C++ field types at compile time to a FieldKind and, where there is one, a fixed type name.
 * The primary template is the fallback for enums and unlisted types, full specialisations cover
 * the scalar and math types, and partial ones cover Ref, shared_ptr and vector. The partial ones
 * also expose the inner type as Target or Element. A null builtinName means the trait has no fixed
 * name for the type, so check it before using it as text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Vector3.h"

namespace engine {

// Maps a C++ field type to its serialised shape and the type text the game uses.
// Math and colour types add their own specialisations next to their definitions.
template <class F, class = void>
struct FieldTraits {
    // An unlisted type compiles and gets Other, so a forgotten specialisation shows up in the kind
    // and not as a compile error. Matching is exact: const int lands here too.
    static constexpr FieldKind kind = std::is_enum_v<F> ? FieldKind::Enum : FieldKind::Other;
    static constexpr const char* builtinName = nullptr;
};
template <> struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static constexpr const char* builtinName = "System.Boolean";
};
// Covers int alone; short and unsigned int are separate types and fall back to Other.
template <> struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static constexpr const char* builtinName = "System.Int32";
};
// Where int64_t is long, as on 64-bit Linux, a long long field does not match this and falls back
// to Other.
template <> struct FieldTraits<int64_t> {
    static constexpr FieldKind kind = FieldKind::Int64;
    static constexpr const char* builtinName = "System.Int64";
};
template <> struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static constexpr const char* builtinName = "System.Single";
};
template <> struct FieldTraits<double> {
    static constexpr FieldKind kind = FieldKind::Double;
    static constexpr const char* builtinName = "System.Double";
};
template <> struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr const char* builtinName = "System.String";
};
// A class derived from Vector3 would not match, since a full specialisation applies to the exact
// type.
template <> struct FieldTraits<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static constexpr const char* builtinName = "Vector3";
};
template <> struct FieldTraits<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    static constexpr const char* builtinName = "Quaternion";
};
template <> struct FieldTraits<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static constexpr const char* builtinName = "Vector2";
};
template <> struct FieldTraits<Vector4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static constexpr const char* builtinName = "Vector4";
};
template <> struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static constexpr const char* builtinName = "Color";
};
template <> struct FieldTraits<Rect> {
    static constexpr FieldKind kind = FieldKind::Rect;
    static constexpr const char* builtinName = "Rect";
};
template <class U>
struct FieldTraits<Ref<U>> {
    using Target = U;
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static constexpr const char* builtinName = nullptr;
};
// Assets held with shared ownership (textures, sprites, materials) are references too: content
// names them by resource path.
template <class U>
struct FieldTraits<std::shared_ptr<U>> {
    using Target = U;
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static constexpr const char* builtinName = nullptr;
};

// FieldTraits gives Ref and shared_ptr fields the same ObjectRef kind, so this trait tells them
// apart at compile time.
template <class F>
struct IsSharedAsset : std::false_type {};
// Matches shared_ptr with any pointee; a weak_ptr, a unique_ptr or a const-qualified shared_ptr
// uses the false case above.
template <class U>
struct IsSharedAsset<std::shared_ptr<U>> : std::true_type {};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Element = E;
    // The kind says nothing about the elements; that comes from FieldTraits<Element>. A vector of
    // vectors of int gives List, then List, then Int.
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr const char* builtinName = nullptr;
};

}  // namespace engine
