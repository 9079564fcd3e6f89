#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// Decides after a won level whether to ask the player to rate the game. One handler lives
// for the whole run, made on first use from the resource of its own name.
class RatemeLevelHandler : public engine::Behaviour {
public:
    static engine::Ref<RatemeLevelHandler> instance;

    // The handler, made from the "RatemeLevelHandler" resource when there is none; nothing
    // (and an error line) when the resource is missing.
    static RatemeLevelHandler* GetInstance();

    // Records a won level and runs the prompt; `callBack` runs when the prompt is over, at
    // once when there is none.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
};

}  // namespace game
