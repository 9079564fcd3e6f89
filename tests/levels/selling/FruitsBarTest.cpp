/*
 * Checks the bar that shows what a car carries: for each icon it counts how often the icon's good
 * is in the car's list, writes the count as text and tints the picture white, or black when there
 * is none. The icons are wired by hand, and one bar is then refreshed with two loads in turn.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "levels/selling/FruitsBar.h"
#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/data/VexCarData.h"

namespace game {
namespace {

TEST(FruitsBar, CountsEachGoodOfTheCarAndDarkensTheRest) {
    engine::testing::World world;
    // The game's types are registered before the first component is added.
    RegisterGameTypes(world.engine().types());
    auto* bar = world.Create("Bar")->AddComponent<FruitsBar>();
    for (const char* name : {"Apple", "Milk", "Fish"}) {
        engine::GameObject* go = world.Create(name);
        auto* icon = go->AddComponent<FruitsIcon>();
        icon->img_icon = go->AddComponent<engine::Image>();
        icon->txt_number = world.Create("Count")->AddComponent<engine::Text>();
        icon->goodsName = name;
        bar->icons.emplace_back(icon);
    }
    VexCarData car;
    car.goodsList = {"Milk", "Apple", "Milk"};
    bar->FreashIcon(car);
    EXPECT_EQ(bar->icons[0]->txt_number->text, "x1");
    EXPECT_EQ(bar->icons[1]->txt_number->text, "x2");
    EXPECT_EQ(bar->icons[1]->img_icon->color, engine::Color::white());
    EXPECT_EQ(bar->icons[2]->txt_number->text, "x0");
    EXPECT_EQ(bar->icons[2]->img_icon->color, engine::Color::black());
    // The next car starts from nothing.
    car.goodsList = {"Fish"};
    // Counts must be reset on a refresh; otherwise Milk would still read x2 here.
    bar->FreashIcon(car);
    EXPECT_EQ(bar->icons[1]->txt_number->text, "x0");
    EXPECT_EQ(bar->icons[1]->img_icon->color, engine::Color::black());
    EXPECT_EQ(bar->icons[2]->count, 1);
}

}  // namespace
}  // namespace game
