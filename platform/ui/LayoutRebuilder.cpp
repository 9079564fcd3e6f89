#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Transform.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

unsigned g_stamp = 1;
unsigned g_pass = 1;
int g_scopeDepth = 0;
bool g_dirty = true;
bool g_inPass = false;
bool g_passMoved = false;  // a rect changed during the pass

struct Entry {
    ILayoutController* controller;
    Component* component;
    int depth;
    size_t order;  // the place in the controllers' list, so the sort keeps it without a buffer
};

}  // namespace

unsigned LayoutRebuilder::stamp() { return g_stamp; }
unsigned LayoutRebuilder::pass() { return g_pass; }

LayoutRebuilder::Scope::Scope() : opened_(g_scopeDepth == 0) {
    if (opened_) {
        ++g_stamp;
        ++g_pass;
    }
    ++g_scopeDepth;
}

LayoutRebuilder::Scope::~Scope() { --g_scopeDepth; }

void LayoutRebuilder::Run(const std::vector<ILayoutController*>& controllers) {
    // A pass may start another inside it (a controller forcing its own): each depth of
    // passes has its list, kept with its room from frame to frame.
    static std::vector<std::vector<Entry>> lists;
    static size_t depth = 0;
    if (lists.size() <= depth) lists.resize(depth + 1);
    std::vector<Entry> entries = std::move(lists[depth]);
    entries.clear();
    ++depth;
    struct Return {
        std::vector<Entry>& entries;
        ~Return() { lists[--depth] = std::move(entries); }
    } back{entries};
    entries.reserve(controllers.size());
    for (ILayoutController* c : controllers) {
        auto* comp = dynamic_cast<Component*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!comp || (b && !b->isActiveAndEnabled())) continue;
        int depth = 0;
        for (Transform* t = comp->transform()->parent(); t; t = t->parent()) ++depth;
        entries.push_back({c, comp, depth, entries.size()});
    }
    if (entries.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        const bool selfA = a.controller->isSelfController(), selfB = b.controller->isSelfController();
        if (selfA != selfB) return selfA;
        return a.order < b.order;
    });
    ++g_scopeDepth;  // one stamp per axis step: heights are measured after all widths are set
    ++g_pass;
    ++g_stamp;
    const bool outer = !g_inPass;
    g_inPass = true;
    if (outer) g_passMoved = false;
    for (Entry& e : entries) SceneGraph::Guard(e.component, "layout", [&] { e.controller->SetLayoutHorizontal(); });
    ++g_stamp;
    for (Entry& e : entries) SceneGraph::Guard(e.component, "layout", [&] { e.controller->SetLayoutVertical(); });
    if (outer) {
        g_inPass = false;
        // What the pass resized may feed sizes it had already read (a child's fitter under a
        // group that keeps its children's heights): look again at the next check, until a
        // pass changes nothing.
        if (g_passMoved) g_dirty = true;
    }
    --g_scopeDepth;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    if (g_inPass) g_passMoved = true;
    else g_dirty = true;
}

void LayoutRebuilder::RebuildAll() {
    UiSystem& ui = UiSystem::Current();
    bool changed = g_dirty;
    g_dirty = false;
    // Every digest is brought up to date, so one change is seen once.
    ui.ForEachLayoutController([&](ILayoutController& c) {
        const size_t s = c.layoutSettings();
        if (s != c.seenLayoutSettings) c.seenLayoutSettings = s, changed = true;
    });
    for (ILayoutElement* e : ui.layoutElements()) {
        const size_t s = e->layoutSignature();
        if (s != e->seenLayoutSignature) e->seenLayoutSignature = s, changed = true;
    }
    if (!changed) return;
    static std::vector<ILayoutController*> controllers;
    controllers.clear();
    ui.ForEachLayoutController([](ILayoutController& c) { controllers.push_back(&c); });
    Run(controllers);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!IsAlive(root)) {
        Debug::LogError("ForceRebuildLayoutImmediate: no layout root given");
        return;
    }
    std::vector<ILayoutController*> inside;
    for (ILayoutController* c : UiSystem::Current().layoutControllers()) {
        auto* comp = dynamic_cast<Component*>(c);
        if (comp && (comp->transform() == root || comp->transform()->IsChildOf(root))) inside.push_back(c);
    }
    Run(std::move(inside));
}

}  // namespace engine
