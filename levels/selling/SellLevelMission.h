#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class SellGoodMission;

// The level object of a selling level: it turns its marker children into customers along
// the road and keeps one of them active at a time, in road order.
class SellLevelMission : public engine::Behaviour {
public:
    static engine::Ref<SellLevelMission> single;

    std::vector<engine::Ref<SellGoodMission>> list;
    int nowIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeNextMission();
    engine::GameObject* GetNowMission();

    // The good a customer wants for a marker's good number; numbers outside 1 to 10 leave
    // `templateGood`.
    static int CustomerGood(int markerGood, int templateGood);

private:
    void Activate(int index);
};

}  // namespace game
