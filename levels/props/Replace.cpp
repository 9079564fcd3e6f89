#include "levels/props/Replace.h"

#include <algorithm>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"

namespace game {
namespace {

// The templates whose copies are being made by a Replace right now: a copy that holds a
// Replace of one of them again would make copies without end.
std::vector<const engine::ObjectTemplate*>& Replacing() {
    static std::vector<const engine::ObjectTemplate*> chain;
    return chain;
}

}  // namespace

void Replace::Awake() {
    engine::Debug::Log("xdcfds");
    const engine::ObjectTemplate* original = replaceObj.get();
    auto& chain = Replacing();
    if (original && std::find(chain.begin(), chain.end(), original) != chain.end()) {
        engine::Debug::LogError("Replace on " + name() + " leads back to a template it is replacing: stopped", this);
        return;
    }
    engine::Transform* t = transform();
    if (original) {
        chain.push_back(original);
        engine::GameObject* copy = engine::Instantiate(original, t->position(), t->rotation());
        chain.pop_back();
        if (copy) copy->transform()->SetParent(t->parent(), true);
    } else {
        engine::Debug::LogError("Replace on " + name() + " has nothing to put in its place", this);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace game
