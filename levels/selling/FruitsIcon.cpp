/*
 * Keeps the count of one good and redraws after each change: white picture above zero, black at
 * zero, with the number as "x" plus the count.
 */
#include "levels/selling/FruitsIcon.h"

#include <string>

#include "platform/core/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void FruitsIcon::Clear() {
    count = 0;
    Draw();
}

void FruitsIcon::AddOne() {
    ++count;
    Draw();
}

void FruitsIcon::Draw() {
    if (img_icon) img_icon->color = count > 0 ? engine::Color::white() : engine::Color::black();
    if (txt_number) txt_number->text = "x" + std::to_string(count);
}

}  // namespace game
