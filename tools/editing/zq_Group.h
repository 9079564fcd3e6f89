#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// A group of objects placed with the brush tool. Its skin commands turn every scenery
// placeholder (ItemSkin) at or below it into a variant of one map look, so a designer can
// see the group as each map dresses it.
class zq_Group : public engine::Behaviour {
public:
    std::string groupName;
    bool visible = true;
    bool frozen = false;

    // Parents the object under the group, keeping its world placement.
    void AddObject(engine::GameObject* obj);
    void Creart0() { ChangeSkins(0); }
    void Creart1() { ChangeSkins(1); }
    void Creart2() { ChangeSkins(2); }
    void Creart3() { ChangeSkins(3); }
    void Hide() { visible = false; }
    void Show() { visible = true; }
    void Freeze() { frozen = true; }
    void UnFreeze() { frozen = false; }
    // Destroys the group's object at once, with everything in it.
    void CleanUp();

private:
    // Through the placeholders' registered command, so the tools need no part of the
    // garage's scenery code: a look a placeholder lacks is its own error line.
    void ChangeSkins(int index);
};

}  // namespace game
