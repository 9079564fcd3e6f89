#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A marker that scenes still carry; it does nothing.
class DelayEnterAudioListence : public engine::Behaviour {};

}  // namespace game
