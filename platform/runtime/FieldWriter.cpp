/*
 * Turns checked field values into writes to live memory. Write finds the field's address in the
 * target, and WriteSlot picks the C++ type to store there by kind, calling itself for records and
 * lists until it reaches plain values. References go through Resolve, which gives an object or
 * null, and then AssignRef, which tries to fit it to the field's type; shared assets take their
 * own route through ResourceCache. A reference that does not fit is logged and cleared, and the
 * remaining values are still written.
 */
#include "platform/runtime/FieldWriter.h"

#include "platform/runtime/ResourceCache.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/Resources.h"

namespace engine {

void FieldWriter::Write(Object& target, const ObjectTree::Field& field) const {
    WriteSlot(*field.info, field.info->kind, field.info->address(target), field.value, field);
}

// `kind` travels beside `field` because a list passes its own FieldInfo down with elementKind: for
// a list of floats the outer call sees List and each inner call sees Float. `slot` must point at
// storage of the type that `kind` names, since the casts check nothing. `where` stays the
// top-level field and serves only the messages.
void FieldWriter::WriteSlot(const FieldInfo& field, FieldKind kind, void* slot, const FieldValue& value,
                            const ObjectTree::Field& where) const {
    switch (kind) {
        case FieldKind::Bool: *static_cast<bool*>(slot) = value.flag; break;
        case FieldKind::Int:
        case FieldKind::Enum:  // enums are stored with the width of int
            *static_cast<int*>(slot) = static_cast<int>(value.integer);
            break;
        case FieldKind::Int64: *static_cast<int64_t*>(slot) = value.integer; break;
        case FieldKind::Float: *static_cast<float*>(slot) = static_cast<float>(value.number); break;
        case FieldKind::Double: *static_cast<double*>(slot) = value.number; break;
        case FieldKind::String: *static_cast<std::string*>(slot) = value.text; break;
        case FieldKind::Vector2: *static_cast<Vector2*>(slot) = Vector2(value.floats[0], value.floats[1]); break;
        case FieldKind::Vector3:
            *static_cast<Vector3*>(slot) = Vector3(value.floats[0], value.floats[1], value.floats[2]);
            break;
        case FieldKind::Vector4:
            *static_cast<Vector4*>(slot) = Vector4(value.floats[0], value.floats[1], value.floats[2], value.floats[3]);
            break;
        case FieldKind::Color:
            *static_cast<Color*>(slot) = Color(value.floats[0], value.floats[1], value.floats[2], value.floats[3]);
            break;
        case FieldKind::Rect:
            *static_cast<Rect*>(slot) = Rect(value.floats[0], value.floats[1], value.floats[2], value.floats[3]);
            break;
        case FieldKind::Record:
            // Values and members are paired by index, up to the shorter of the two. Each address
            // is taken relative to this record's slot, so records can nest; a member the value
            // does not list is not touched.
            for (size_t i = 0; i < value.items.size() && i < value.members.size(); ++i) {
                const FieldInfo& member = *value.members[i];
                WriteSlot(member, member.kind, member.addressIn(slot), value.items[i], where);
            }
            break;
        case FieldKind::Quaternion:
            *static_cast<Quaternion*>(slot) = Quaternion(value.floats[0], value.floats[1], value.floats[2], value.floats[3]);
            break;
        case FieldKind::ObjectRef: {
            if (field.writeShared) {  // a shared asset: only resources (or nothing) fit
                // Stays null for every kind but Resource, so a LocalRef is reported and the null
                // is then written over whatever the field held.
                std::shared_ptr<Object> asset;
                if (value.kind == FieldValue::Kind::Resource)
                    asset = ResourceCache::Current().LoadShared(value.text, field.refType);
                else if (value.kind == FieldValue::Kind::LocalRef)
                    Debug::LogError(source_ + ": " + where.where + ": field " + field.name + " (" + field.typeText +
                                    ") takes a resource, not an object of the file");
                if (!field.writeShared(slot, asset)) {
                    field.writeShared(slot, nullptr);
                    Debug::LogError(source_ + ": " + where.where + ": field " + field.name + " (" + field.typeText +
                                    ") cannot hold \"" + value.text + "\"");
                }
                break;
            }
            // A null target, from an empty reference or a failed lookup, is passed on rather than
            // skipped, so that the field does not keep an older reference.
            Object* target = Resolve(value, where);
            if (!AssignRef(field, slot, target)) {
                field.writeRef(slot, nullptr);
                Debug::LogError(source_ + ": " + where.where + ": field " + field.name + " (" + field.typeText +
                                ") cannot refer to " + (target ? "\"" + target->name() + "\"" : "it"));
            }
            break;
        }
        case FieldKind::List: {
            // Resize before taking any element's address: the elements must exist, and resizing
            // can move them. A value without items asks for size zero.
            field.listResize(slot, value.items.size());
            for (size_t i = 0; i < value.items.size(); ++i)
                WriteSlot(field, field.elementKind, field.listElement(slot, i), value.items[i], where);
            break;
        }
        default: break;  // refused when read
    }
}

Object* FieldWriter::Resolve(const FieldValue& value, const ObjectTree::Field& where) const {
    switch (value.kind) {
        case FieldValue::Kind::LocalRef: {
            // A negative slot turns into a huge unsigned number, so the one bounds check covers it
            // too: -1 becomes the largest size_t and yields null.
            size_t slot = static_cast<size_t>(value.integer);
            Object* target = slot < slots_.size() ? slots_[slot] : nullptr;
            if (!target)
                Debug::LogError(source_ + ": " + where.where + ": the object or component with id " + value.text +
                                " was not created");
            return target;
        }
        case FieldValue::Kind::Resource: return Resources::Load(value.text);
        default: return nullptr;
    }
}

// Tries the target itself first, then its counterpart. For an object the components are tried in
// their stored order and the first that fits wins, so with two of the same type the earlier one is
// taken. For a component only its object is tried, not its sibling components.
bool FieldWriter::AssignRef(const FieldInfo& field, void* slot, Object* target) {
    if (!field.writeRef) return false;
    if (field.writeRef(slot, target)) return true;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        for (const auto& c : go->components())
            if (field.writeRef(slot, c.get())) return true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        return field.writeRef(slot, c->gameObject());
    }
    return false;
}

}  // namespace engine
