#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A clip for the legacy animation component: a name, a length and how it wraps.
class AnimationClip : public Object {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once)
        : Object(std::move(name)), length(length), wrapMode(wrap) {}
    float length;
    WrapMode wrapMode;
};

}  // namespace engine
