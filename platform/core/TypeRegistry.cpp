/*
 * Stores type and enum descriptions and finds them by name or by C++ type. Registration builds
 * each description on the heap, gives it to an owning vector and enters its raw pointer in two
 * maps; the lookups, Create and NameOf then read those maps. A single process-wide pointer selects
 * the registry that Current returns.
 */
#include "platform/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Component.h"

namespace engine {
namespace {

TypeRegistry*& CurrentRegistry() {
    static TypeRegistry* current = nullptr;
    return current;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out ? out : name;
    // The demangler allocates its result with malloc, so it is copied before being freed; freeing
    // null is harmless.
    std::free(out);
    return result;
}

}  // namespace

TypeRegistry::TypeRegistry() = default;

// Clears the pointer only if it is still this registry, so destroying an old one leaves a newer
// current registry in place.
TypeRegistry::~TypeRegistry() {
    if (CurrentRegistry() == this) CurrentRegistry() = nullptr;
}

TypeRegistry& TypeRegistry::Current() {
    if (TypeRegistry* r = CurrentRegistry()) return *r;
    // Built on first use; types registered here are not carried over to a registry set later.
    static TypeRegistry fallback;
    return fallback;
}

void TypeRegistry::SetCurrent(TypeRegistry* registry) { CurrentRegistry() = registry; }

TypeInfo& TypeRegistry::AddType(std::type_index type, std::string name) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        Debug::LogWarning("Type " + name + " is registered twice; keeping the first registration");
        return *it->second;
    }
    // Allocated separately so that its address holds while `types_` grows; builders, base links
    // and record fields keep pointers to it.
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->cppType = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[raw->name] = raw;
    byType_[type] = raw;
    return *raw;
}

const EnumInfo& TypeRegistry::AddEnum(std::type_index type, std::string name,
                                      std::vector<std::pair<std::string, int64_t>> values) {
    if (auto it = enumsByType_.find(type); it != enumsByType_.end()) return *it->second;
    // Equal values keep the order they were given in: B=1, A=0, C=1 becomes A, B, C, and NameOf(1)
    // gives "B".
    std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    auto info = std::make_unique<EnumInfo>(EnumInfo{std::move(name), std::move(values)});
    EnumInfo* raw = info.get();
    enums_.push_back(std::move(info));
    enumsByName_[raw->name] = raw;
    enumsByType_[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Matches the exact dynamic type; an unregistered subclass gives null, not its nearest registered
// base.
const TypeInfo* TypeRegistry::TypeOf(const Object& obj) const { return Find(std::type_index(typeid(obj))); }

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = enumsByName_.find(name);
    return it == enumsByName_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enumsByType_.find(type);
    return it == enumsByType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    if (!t) {
        Debug::LogError("Unknown component type \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Records and data assets have no component factory either, so they also end here.
    if (!t->factory) {
        Debug::LogError("Component type \"" + std::string(name) + "\" cannot be created (abstract)");
        return nullptr;
    }
    return t->factory();
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeInfo* t = Find(type)) return t->name;
    if (auto it = enumsByType_.find(type); it != enumsByType_.end()) return it->second->name;
    return Demangle(type.name());
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    all.reserve(types_.size());
    for (const auto& type : types_) all.push_back(type.get());
    return all;
}

}  // namespace engine
