#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "levels/select/LevelListMaker.h"
#include "levels/select/SelectType1.h"

namespace game {

// The level pages of the garage: one tile per level of the data table, opened at the page
// of the player's current level.
class LevelSelect : public engine::Behaviour {
public:
    engine::Ref<LevelListMaker> maker;
    engine::Ref<SelectType1> pageSelect;

    void Start() override;
    void Back();

    // The level number of a key "level" + number; nothing for any other key.
    static std::optional<int> LevelOfKey(std::string_view key);
};

}  // namespace game
