/*
 * Keeps a list of weakly held observers per notification name and delivers a post by calling the
 * method of that same name on each one through reflection. Destroyed observers are not removed
 * when they die; the calls that touch a list drop them from it, so a list may hold dead entries in
 * between.
 */
#include "platform/runtime/NotificationCenter.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Engine.h"

namespace engine {

NotificationCenter& NotificationCenter::Default() { return Engine::Current().notifications(); }

void NotificationCenter::AddObserver(Component* observer, std::string_view name) {
    if (!IsAlive(observer)) {
        Debug::LogError("AddObserver: the observer is missing");
        return;
    }
    if (name.empty()) {
        Debug::LogError("AddObserver: the notification name is empty", observer);
        return;
    }
    auto& list = observers_[std::string(name)];
    // Clear out dead entries, then add only if absent: registering twice under one name still
    // gives one call per post.
    std::erase_if(list, [](const Ref<Component>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [&](const Ref<Component>& r) { return r.get() == observer; }))
        list.emplace_back(observer);
}

void NotificationCenter::RemoveObserver(Component* observer, std::string_view name) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    std::erase_if(it->second, [&](const Ref<Component>& r) { return !r || r.get() == observer; });
}

void NotificationCenter::RemoveObserver(Component* observer) {
    for (auto& [name, list] : observers_)
        std::erase_if(list, [&](const Ref<Component>& r) { return !r || r.get() == observer; });
}

void NotificationCenter::PostNotification(Object* sender, std::string_view name,
                                          std::map<std::string, Value, std::less<>> data) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    std::erase_if(it->second, [](const Ref<Component>& r) { return !r; });
    Notification note{std::string(name), Ref<Object>(sender), std::move(data)};
    // Working on the copy, an observer added during the post first hears the next one, and one
    // that leaves during it is still called this time if it is alive.
    auto observers = it->second;  // observers may register or leave while being called
    for (auto& ref : observers) {
        Component* c = ref.get();
        // An earlier observer's method may have destroyed this one since the list was copied.
        if (!c) continue;
        const TypeInfo* t = TypeRegistry::Current().TypeOf(*c);
        const MethodInfo* m = t ? t->FindMethod(name) : nullptr;
        if (!m) {
            Debug::LogError("Notification " + note.name + ": the observer has no method of that name", c);
            continue;
        }
        SceneGraph::Guard(c, m->name.c_str(), [&] {
            // A method without arguments is called without the note; otherwise a false result from
            // invoke is reported as a method that cannot take it.
            if (m->arity == 0) m->invoke(*c, Value());
            else if (!m->invoke(*c, Value(note)))
                Debug::LogError("Notification " + note.name + ": the observer's method does not take a Notification", c);
        });
    }
}

// Drops dead observers before counting, so the call can shrink the stored list.
size_t NotificationCenter::ObserverCount(std::string_view name) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return 0;
    std::erase_if(it->second, [](const Ref<Component>& r) { return !r; });
    return it->second.size();
}

}  // namespace engine
