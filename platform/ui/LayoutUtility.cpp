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

bool Enabled(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

}  // namespace

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = preferred = flexible = 0.0f;
    if (!IsAlive(rect)) return;
    LayoutRebuilder::Scope scope;
    Pick pMin{0.0f}, pPref{0.0f}, pFlex{0.0f};
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !Enabled(c.get())) continue;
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
    for (const auto& c : go->components())
        if (auto* le = dynamic_cast<const LayoutElement*>(c.get()); le && le->isActiveAndEnabled() && le->ignoreLayout())
            return true;
    return false;
}

}  // namespace engine
