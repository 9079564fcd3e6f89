/*
 * Keeps a stack of the originals being copied and refuses a copy that would recurse. The
 * constructor pushes the original only after its checks pass, and the destructor pops it, so
 * nested instances must end in reverse order of creation, as scoped locals do.
 */
#include "platform/runtime/CopyNesting.h"

#include <algorithm>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"

namespace engine {
namespace {

// The originals of the copies in progress, outermost first. Main thread only, as objects are.
std::vector<const void*>& InProgress() {
    static std::vector<const void*> originals;
    return originals;
}

bool HoldsAwakening(const GameObject& source) {
    for (const Behaviour* b : SceneGraph::Current().awakening()) {
        if (!IsAlive(b) || !b->gameObject()) continue;
        const Transform* at = b->gameObject()->transform();
        // Counts a behaviour at any depth below the source, not only on the source object.
        if (at->IsChildOf(source.transform())) return true;  // itself included
    }
    return false;
}

}  // namespace

CopyNesting::CopyNesting(const void* original, const GameObject* source, const std::string& name,
                         const Object* context) {
    auto& inProgress = InProgress();
    std::string why;
    if (std::find(inProgress.begin(), inProgress.end(), original) != inProgress.end()) {
        why = "is being copied already, and a copy of it asks for another";
    } else if (source && HoldsAwakening(*source)) {
        // With the limit of 32, 32 copies may be in progress and a 33rd is refused.
        why = "holds the component whose Awake asks to copy it";
    } else if (static_cast<int>(inProgress.size()) >= kMaxDepth) {
        why = "would be a copy made " + std::to_string(kMaxDepth) + " copies deep inside Awake calls";
    }
    if (!why.empty()) {
        Debug::LogError("Instantiate: \"" + name + "\" " + why + "; not copied", context);
        return;
    }
    inProgress.push_back(original);
    allowed_ = true;
}

CopyNesting::~CopyNesting() {
    // A refused copy pushed nothing, so popping for it would remove an outer copy's entry.
    if (allowed_) InProgress().pop_back();
}

}  // namespace engine
