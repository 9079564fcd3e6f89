#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Shows one child at a time, by scale, switching at a fixed interval.
class FrameImageAnimation : public engine::Behaviour {
public:
    bool ignoreTimeScale = false;
    float frameInterval = 0.0f;
    float nextLeftTime = 0.0f;
    int currentStateIndex = 0;
    engine::Ref<engine::Transform> framesParent;
    std::vector<engine::Ref<engine::Transform>> frames;

    void Start() override;
    void Update() override;
    void NextFrameState();
    void SetFrameIndex(int targetIndex);
    void GetFrames();
};

}  // namespace game
