#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Transform.h"

namespace engine {

class PointerEventData;

// Delivers an event to the components of an object that implement its handler interface.
// Only enabled behaviours of active objects take events. The hierarchy forms send to the
// first object, from the target up through its parents, that has such a component: a label
// inside a button passes its click to the button.
class ExecuteEvents {
public:
    template <class H>
    using Handler = void (H::*)(PointerEventData&);

    // True when at least one component of `target` took the event.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, Handler<H> handler) {
        if (!IsAlive(target)) return false;
        std::vector<Ref<H>> receivers;
        for (const auto& c : target->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && Takes(c.get())) receivers.emplace_back(h);
        for (auto& r : receivers) {
            H* h = r.get();
            if (!h) continue;
            SceneGraph::Guard(dynamic_cast<const Object*>(h), "event handler", [&] { (h->*handler)(data); });
        }
        return !receivers.empty();
    }

    // Sends to the first object from `root` upwards that handles the event; that object, or
    // nothing when none does.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Handler<H> handler) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, data, handler);
        return target;
    }

    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        if (!IsAlive(root)) return nullptr;
        for (Transform* t = root->transform(); t; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (!IsAlive(go)) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && Takes(c.get())) return true;
        return false;
    }

private:
    static bool Takes(const Component* c) {
        auto* b = dynamic_cast<const Behaviour*>(c);
        return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
    }
};

}  // namespace engine
