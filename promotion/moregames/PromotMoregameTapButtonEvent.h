#pragma once

#include "platform/core/SceneEvent.h"

namespace game::PromotSystem {

class PromotMoregameTapButton;

// A tab button's click, carrying the button, so one window handler serves every tab.
class PromotMoregameTapButtonEvent : public engine::SceneEventOf<PromotMoregameTapButton*> {};

}  // namespace game::PromotSystem
