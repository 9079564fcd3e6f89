/*
 * Settles which of an object's layout elements decides each size. The elements are collected
 * first, then each enabled one offers its values to a separate Pick for min, preferred and
 * flexible, so the three may come from different elements. The single-size getters run the whole
 * query and keep one result.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Holds the best offer so far. A negative value is no opinion and leaves the field to others; with
// no offers the starting value stands. Offers of 50 at priority 0, then 30 and 40 at priority 1,
// end at 40.
struct Pick {
    float value;
    int priority = std::numeric_limits<int>::min();
    void Offer(float v, int p) {
        if (v < 0.0f) return;
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};

}  // namespace

bool LayoutUtility::CollectSources(const GameObject* go, std::vector<Source>& out) {
    bool ignore = false;
    for (const auto& c : go->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        // Disabled elements are collected too, as GetSizes checks the enabled state each time it
        // reads the list.
        out.push_back({e, b});
        // The loop goes on after this, so the list is complete even when the result is false.
        if (e->ignoreLayout() && (!b || b->isActiveAndEnabled())) ignore = true;
    }
    return !ignore;
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = preferred = flexible = 0.0f;
    if (!IsAlive(rect)) return;
    // Opened before any element is asked, so nested groups share one measurement during this call.
    LayoutRebuilder::Scope scope;
    std::vector<Source> sources;
    // The result is dropped: an object that ignores layout still reports its sizes here.
    CollectSources(rect->gameObject(), sources);
    GetSizes(sources.data(), sources.data() + sources.size(), axis, min, preferred, flexible);
}

void LayoutUtility::GetSizes(const Source* begin, const Source* end, int axis, float& min, float& preferred,
                             float& flexible) {
    Pick pMin{0.0f}, pPref{0.0f}, pFlex{0.0f};
    for (const Source* s = begin; s != end; ++s) {
        if (s->behaviour && !s->behaviour->isActiveAndEnabled()) continue;
        const ILayoutElement* e = s->element;
        const int p = e->layoutPriority();
        if (axis == 0) {
            pMin.Offer(e->minWidth(), p);
            pPref.Offer(e->preferredWidth(), p);
            pFlex.Offer(e->flexibleWidth(), p);
        } else {
            pMin.Offer(e->minHeight(), p);
            pPref.Offer(e->preferredHeight(), p);
            pFlex.Offer(e->flexibleHeight(), p);
        }
    }
    min = pMin.value;
    // Min and preferred may have different winners: min 80 with preferred 50 gives 80.
    preferred = std::max(pMin.value, pPref.value);
    flexible = pFlex.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    float mn, pr, fl;
    GetSizes(rect, axis, mn, pr, fl);
    return mn;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float mn, pr, fl;
    GetSizes(rect, axis, mn, pr, fl);
    return pr;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    float mn, pr, fl;
    GetSizes(rect, axis, mn, pr, fl);
    return fl;
}

bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    std::vector<Source> sources;
    return !CollectSources(go, sources);
}

}  // namespace engine
