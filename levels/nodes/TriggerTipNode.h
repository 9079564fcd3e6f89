#pragma once

#include "platform/core/Ref.h"
#include "levels/nodes/TipNode.h"

namespace game {

class ParkTriger;

// A tip shown only when its parking area is occupied on the node's first frame; otherwise
// it never shows and never completes by itself.
class TriggerTipNode : public TipNode {
public:
    engine::Ref<ParkTriger> areaTrigger;
    bool DoOnce = true;

    // Writes only the base keys: its delay is template data, not node data.
    void GetExData() override;
    void MissionStart() override;
    void Start() override { MissionInit(); }
    void Update() override;
    void ShowTip();
};

}  // namespace game
