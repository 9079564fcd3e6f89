#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One good on the garage's goods bar: its picture, lit while the car carries it, and the
// number carried.
class FruitsIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> txt_number;
    std::string goodsName;  // compared with the names of a car's goods list
    int count = 0;

    void Clear();
    void AddOne();

private:
    void Draw();
};

}  // namespace game
