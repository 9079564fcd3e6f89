/*
 * Moves the panel stack into a static list of push requests and back again, with one button
 * alternating between the two. Caching walks from the top down and records how each panel stood
 * before popping it; restoring hands all the requests to the stack in one call. The list is
 * static, so all buttons of this class work on the same cache.
 */
#include "ui/tabs/WidgetPopAndCacheButton.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/WidgetManager.h"

namespace game {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;
using Tessaly::Widget::WidgetPushData;

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets.empty())
        engine::Debug::LogError("Already Cache widgets before, Please push it before cache widgets again");
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) return;
    stack->ClearNullItems();
    // With X at the bottom and Y on top, Y is cached first and X is then inserted before it,
    // giving X, Y.
    while (stack->nowStackSize() > 0) {
        const int before = stack->nowStackSize();
        Tessaly::Widget::Widget* top = stack->GetWidget(0);
        Tessaly::Widget::Widget* below = stack->GetWidget(1);
        bool belowInteractive = false;
        // A panel below without a CanvasGroup counts as interactive; with no panel below the flag
        // stays false.
        if (below) {
            auto* group = below->gameObject()->GetComponent<engine::CanvasGroup>();
            belowInteractive = group ? group->interactable : true;
        }
        WidgetPushData request(top->Id(), false, true, belowInteractive, top->transform()->GetSiblingIndex() == 0, true);
        // At the front: the cache ends bottom first, and before the panels of an older cache.
        cacheWidgets.insert(cacheWidgets.begin(), request);
        stack->Pop(false);
        // A pop that could not shrink the stack would loop for ever.
        if (stack->nowStackSize() >= before) break;
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* stack = WidgetManager::Instance();
    // Worked out before the push, which empties the cache and would turn the answer false.
    const bool result = !cacheWidgets.empty() && (!stack || stack->nowStackSize() == 0);
    if (pushCache) PushCacheWidgets();
    return result;
}

bool WidgetPopAndCacheButton::PushCacheWidgets() {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) {
        engine::Debug::LogError("No WidgetManager in the scene: the cached panels stay cached");
        return false;
    }
    // Taken first: a push may reach code that caches again.
    std::vector<WidgetPushData> requests = std::move(cacheWidgets);
    cacheWidgets.clear();
    std::vector<const WidgetPushData*> pointers;
    // The pointers refer into requests, which keeps its size and outlives the PushWidgets call.
    for (const WidgetPushData& r : requests) pointers.push_back(&r);
    stack->PushWidgets(pointers);
    return true;
}

void WidgetPopAndCacheButton::Start() {
    if (button) button->onClick.AddListener(this, [this] { OnButtonClick(); });
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (!cacheWidgets.empty()) CheckPushCacheWidgets(true);
    else CacheWidgets();
}

}  // namespace game
