#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace game {

// Operations on lists, objects and hierarchies shared by the game's subsystems. Lists are
// changed in place and hold Refs: a raw pointer kept in a list past the frame its object was
// destroyed in would be read after it was freed, so such lists do not compile here.
class ExtensityMethod {
public:
    ExtensityMethod() = delete;

    // Removes every entry that is nothing or a destroyed object, keeping the others' order.
    template <class U>
    static void ClearNullItem(std::vector<engine::Ref<U>>& list) {
        std::erase_if(list, [](const engine::Ref<U>& e) { return IsNothing(e.get()); });
    }

    // Destroys the object of every live entry (at the end of the frame), dropping dead entries
    // before and after. The destroyed entries stay until a later clean, since destruction is
    // deferred.
    template <class U>
    static void ClearListItemGameObject(std::vector<engine::Ref<U>>& list) {
        ClearNullItem(list);
        for (const engine::Ref<U>& e : list) DestroyObject(e.get()->gameObject());
        ClearNullItem(list);
    }

    // Sorts by object name, descending when `decrease` is set. One fixed order on every
    // machine: case-insensitive first, then ordinal, so "a" < "B" < "c" and "A" < "a".
    template <class U>
    static void SortByName(std::vector<engine::Ref<U>>& list, bool decrease) {
        std::sort(list.begin(), list.end(), [decrease](const engine::Ref<U>& a, const engine::Ref<U>& b) {
            int c = CompareNames(NameOf(a.get()), NameOf(b.get()));
            return decrease ? c > 0 : c < 0;
        });
    }
    // The comparison SortByName uses: negative, zero or positive.
    static int CompareNames(std::string_view a, std::string_view b);

    // The root's first component of that type name (derived types count), then the same search
    // on each child in child order, depth first. Inactive objects are skipped unless
    // `includeInactive`. An empty type name logs "<name>is NUll" and gives an empty list.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* root, std::string_view typeName,
                                                                  bool includeInactive);
    // The first component of that type name in the same order, or nothing.
    static engine::Component* GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                     bool includeInactive);

    // True when the bit of the object's layer is set in the mask. Unsigned, so bit 31 matches
    // layer 31.
    static bool IsInLayerMask(const engine::GameObject* obj, uint32_t layerMask);

    // Destroys the object at the end of the frame; nothing given logs
    // "Destroy Target Object is NULL".
    static void DestroyObject(engine::Object* obj);

private:
    template <class U>
    static bool IsNothing(const U* p) {
        if constexpr (std::is_base_of_v<engine::Object, U>)
            return !engine::IsAlive(p);
        else
            return !engine::IsAlive(dynamic_cast<const engine::Object*>(p));
    }

    // Dead entries sort as an empty name instead of failing the whole sort.
    template <class U>
    static std::string_view NameOf(const U* p) {
        if (!engine::IsAlive(p)) return {};
        return p->name();
    }
};

}  // namespace game
