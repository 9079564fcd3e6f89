#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/effects/LoopingEffect.h"

namespace game {

// Typewriter text: shows a growing prefix of tipInfo, its length tweened as a float.
class TextAnimation : public LoopingEffect {
public:
    engine::Ref<engine::Text> item;
    std::string tipInfo;
    float currentLength = 0.0f;
    float startValue = 0.0f;
    float endValue = 0.0f;

    void Refresh();

protected:
    engine::Tween Begin() override;
    void Kill() override;
};

}  // namespace game
