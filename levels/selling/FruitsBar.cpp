/*
 * Recounts the goods bar from a car's goods list, clearing the icons first so that repeated calls
 * do not add up; a name listed twice shows 2.
 */
#include "levels/selling/FruitsBar.h"

#include "shell/data/VexCarData.h"

namespace game {

void FruitsBar::FreashIcon(const VexCarData& car) {
    for (auto& icon : icons)
        if (icon) icon->Clear();
    for (const auto& name : car.goodsList)
        for (auto& icon : icons)
            if (icon && icon->goodsName == name) icon->AddOne();
}

}  // namespace game
