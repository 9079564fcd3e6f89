#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/named/UITween.h"

namespace game {

// Keeps a named tween referenced from scene data; it has no behaviour of its own.
class TweenSaver : public engine::Behaviour {
public:
    engine::Ref<UITween> tween;
};

}  // namespace game
