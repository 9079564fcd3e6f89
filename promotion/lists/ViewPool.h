#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"

namespace game::PromotSystem {

// The pool behind the library's lists of views (game views, page dots): clones `prefab` until
// `list` holds `count` views, shows the first `count` and hides the rest. Views are never
// destroyed here, so a list that shrinks and grows again clones nothing. With a `parent`,
// new clones go under it (keeping their world placement) at the prefab's local scale. A prefab
// that sits in the scene is hidden once it has served as the model.
template <class T>
std::vector<engine::Ref<T>>& MakePooledViews(std::vector<engine::Ref<T>>& list, T* prefab, engine::Transform* parent,
                                             int count) {
    std::erase_if(list, [](const engine::Ref<T>& view) { return !view; });
    if (prefab && static_cast<int>(list.size()) < count) {
        prefab->gameObject()->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            T* view = engine::Instantiate(prefab);
            if (!view) break;
            if (parent) {
                if (view->transform()->parent() != parent) view->transform()->SetParent(parent, true);
                view->transform()->set_localScale(prefab->transform()->localScale());
            }
            list.push_back(view);
        }
    }
    if (prefab && prefab->transform()->parent() && prefab->gameObject()->activeSelf()) prefab->gameObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const bool shown = i < count;
        if (list[i]->gameObject()->activeSelf() != shown) list[i]->gameObject()->SetActive(shown);
    }
    return list;
}

}  // namespace game::PromotSystem
