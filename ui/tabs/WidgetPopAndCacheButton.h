#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/WidgetPushData.h"

namespace game {

// Takes the whole panel stack off the screen into a cache kept for the whole run, and later
// pushes it back in the same order. The back button restores the cache through it too.
class WidgetPopAndCacheButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // The cached requests, bottom panel first. Scene changes leave it alone.
    static inline std::vector<Tessaly::Widget::WidgetPushData> cacheWidgets;

    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
    static void CacheWidgets();
    // True when there is a cache and the stack is empty; with pushCache the cache goes back
    // whatever the answer.
    static bool CheckPushCacheWidgets(bool pushCache);
    // False, with the cache kept, when the scene has no panel stack to push onto.
    static bool PushCacheWidgets();

    void Start() override;
    void OnButtonClick();
    void Reset() { button = gameObject()->GetComponent<engine::Button>(); }
};

}  // namespace game
