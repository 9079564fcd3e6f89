#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace engine {

// What an observer receives: the posted name, the sender and an optional key/value table.
struct Notification {
    std::string name;
    Ref<Object> sender;
    std::map<std::string, Value, std::less<>> data;
};

// Observers register a component under a name; a post calls the observer's registered method
// of that name, with the Notification when the method takes one. Destroyed observers are
// skipped and pruned.
class NotificationCenter {
public:
    // The running engine's centre.
    static NotificationCenter& Default();

    void AddObserver(Component* observer, std::string_view name);
    void RemoveObserver(Component* observer, std::string_view name);
    void RemoveObserver(Component* observer);  // from every name
    void PostNotification(Object* sender, std::string_view name,
                          std::map<std::string, Value, std::less<>> data = {});
    size_t ObserverCount(std::string_view name);

private:
    std::map<std::string, std::vector<Ref<Component>>, std::less<>> observers_;
};

}  // namespace engine
