#pragma once

#include <span>
#include <string>

#include "platform/core/TypeInfo.h"
#include "platform/runtime/ObjectTree.h"

namespace engine {

class Object;

// Writes checked field values (ObjectTree::Field) into live objects through the reflection
// hooks of their fields. Local references resolve through the slots of the tree being built;
// resource references load through Resources.
class FieldWriter {
public:
    FieldWriter(std::span<Object* const> slots, const std::string& source) : slots_(slots), source_(source) {}

    void Write(Object& target, const ObjectTree::Field& field) const;

    // Points a reference at `target`, or at the component of the right type when `target` is
    // an object (or at the object when it is a component). False when nothing fits.
    static bool AssignRef(const FieldInfo& field, void* slot, Object* target);

private:
    void WriteSlot(const FieldInfo& field, FieldKind kind, void* slot, const FieldValue& value,
                   const ObjectTree::Field& where) const;
    Object* Resolve(const FieldValue& value, const ObjectTree::Field& where) const;

    std::span<Object* const> slots_;
    const std::string& source_;
};

}  // namespace engine
