#pragma once

#include <vector>

namespace engine {

class ILayoutController;
class RectTransform;

// Runs the layout pass over the enabled layout controllers: every horizontal step first, then
// every vertical one, each top-down (parents before children, and on one object the content
// size fitter before the layout group). The sizes elements report are computed on demand and
// kept for one step, so each element is measured once per axis however deeply groups nest.
class LayoutRebuilder {
public:
    // Lays out `layoutRoot` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Layout runs every frame, so a rebuild needs no request; kept for callers that ask.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Lays out every enabled controller of the current engine (the UI system's per-frame pass).
    static void RebuildAll();

    // The stamp under which reported sizes may be cached (one per axis step).
    static unsigned stamp();
    // Changes once per pass (or measuring scope): what may be cached across both axes, such
    // as which children take part.
    static unsigned pass();

    // Opens a measuring scope when none is open, so sizes asked for outside a pass are
    // computed afresh once and then shared by the nested queries of the same call.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool opened_;
    };

private:
    static void Run(std::vector<ILayoutController*> controllers);
};

}  // namespace engine
