#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tools/selector/GameObjectSelector.h"

namespace game {

// Base of the filters that sit beside a GameObjectSelector and remove entries from its
// selection by their own test. Each cull acts on the selection as earlier commands left it.
class SelectorCondition : public engine::Behaviour {
public:
    engine::Ref<GameObjectSelector> targetSelector;

    // Editor reset: binds the selector on the same object (empty when there is none).
    virtual void Reset();
    // Searches again, then culls.
    virtual void CullResultWithResearch();
    virtual void CullResult() {}

    // Drops empty and destroyed entries, then every entry that occurs again later, so each
    // item stays once, at its last position.
    template <class T>
    static void CullDuplicateItems(std::vector<engine::Ref<T>>& list) {
        std::erase_if(list, [](const engine::Ref<T>& e) { return !e; });
        std::vector<engine::Ref<T>> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            bool later = false;
            for (size_t j = i + 1; j < list.size() && !later; ++j) later = list[j].get() == list[i].get();
            if (!later) kept.push_back(list[i]);
        }
        list = std::move(kept);
    }

    // One entry of the selection, as the tests see it.
    using Entry = engine::Component*;
    using Test = std::function<bool(Entry)>;

protected:

    // The common start of a cull: false without a selector; otherwise the selection loses
    // its empty and destroyed entries.
    bool PrepareResults();
    // Walks the selection from the front, removing the entries the test picks; the entry that
    // moves into a freed place is tested next. A test that throws stops the walk with the
    // removals made so far kept.
    void RemoveWhere(const Test& test);
    void KeepWhere(const Test& keep) {
        RemoveWhere([&keep](Entry e) { return !keep(e); });
    }
    std::vector<engine::Ref<engine::Component>>& results() { return targetSelector->results; }
};

}  // namespace game
