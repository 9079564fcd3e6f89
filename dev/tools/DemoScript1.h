#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// Shows the component search by type name on a development scene: on its first frame it
// finds every component named `targetTypeName` on its object and below.
class DemoScript1 : public engine::Behaviour {
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<engine::Ref<engine::Component>> list;
    engine::Ref<engine::Component> current;

    void Start() override { GetComponentList(); }
    void GetComponentList();
};

}  // namespace game
