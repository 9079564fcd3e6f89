/*
 * Answers for a component's transform, tag, name and messages by asking the game object it is
 * attached to. Every method here checks gameObject_ first, so a component with no object still
 * gives an answer: a null transform, a stock tag, its own stored name, or a message that goes
 * nowhere.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::set_name(std::string name) {
    // The name belongs to the object, so renaming through one component changes what its sibling
    // components report too.
    if (gameObject_) gameObject_->set_name(std::move(name));
    else Object::set_name(std::move(name));
}

bool Component::SendMessage(std::string_view method, bool requireReceiver) const {
    // With no object this is false even if requireReceiver is set. A default Value stands in for
    // the missing argument, so both overloads share one path in the object.
    return gameObject_ && gameObject_->SendMessage(method, Value(), requireReceiver);
}

bool Component::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) const {
    return gameObject_ && gameObject_->SendMessage(method, arg, requireReceiver);
}

void Component::BroadcastMessage(std::string_view method, bool requireReceiver) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, Value(), requireReceiver);
}

void Component::BroadcastMessage(std::string_view method, const Value& arg, bool requireReceiver) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, arg, requireReceiver);
}

}  // namespace engine
