/*
 * Adds speed per second to one offset and writes it to both texture axes. Without a material it
 * logs once and disables itself, which stops the error repeating every frame.
 */
#include "levels/props/moveee.h"

#include "platform/core/Debug.h"
#include "platform/runtime/Time.h"

namespace game {

void moveee::Update() {
    offet += engine::Time::deltaTime() * speed;
    if (!me) {
        engine::Debug::LogError("moveee on " + name() + " has no material to scroll", this);
        set_enabled(false);
        return;
    }
    me->set_mainTextureOffset(engine::Vector2(offet, offet));
}

}  // namespace game
