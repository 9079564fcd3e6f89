#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The shared "done/total" counter of a level's countable nodes; its handlers are bound in
// scene data.
class NodeCalculate : public engine::Behaviour {
public:
    int sum = 0;
    int currnum = 0;
    engine::Ref<engine::Text> showtext;

    // The scene's counter, looked up again when the cached one is gone after a reload.
    static NodeCalculate* GetInstance();

    void Start() override;
    void SumNode();
    void NodeChange();

private:
    void Refresh();
    static engine::Ref<NodeCalculate> instance_;
};

}  // namespace game
