#include "levels/props/Replace.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"

namespace game {

void Replace::Awake() {
    engine::Debug::Log("xdcfds");
    const engine::ObjectTemplate* original = replaceObj.get();
    engine::Transform* t = transform();
    if (original) {
        // A template whose copy replaces itself with that template again is refused by
        // Instantiate, with a line naming it.
        engine::GameObject* copy = engine::Instantiate(original, t->position(), t->rotation());
        if (copy) copy->transform()->SetParent(t->parent(), true);
    } else {
        engine::Debug::LogError("Replace on " + name() + " has nothing to put in its place", this);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace game
