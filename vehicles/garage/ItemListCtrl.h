#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexItemData.h"
#include "vehicles/garage/ItemBuyButton.h"

namespace engine {
class RectTransform;
}

namespace game {

// A horizontal row of item buttons made from one template, rebuilt whole for each record
// list: the garage rebuilds its rows on every page refresh, so no button outlives a change
// of car.
class ItemListCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> plane;  // parent of the row
    engine::Ref<engine::GameObject> copyobj;   // the button template
    std::vector<engine::Ref<ItemBuyButton>> list;
    float startcount = 65.0f;
    float addCount = 90.0f;

    void Start() override;
    void CreatList(const std::vector<std::shared_ptr<VexItemData>>& items);
    void CreatList(const std::vector<std::shared_ptr<VexCarData>>& cars, int shownCarNumber);

private:
    void Clear();
    // The button for place `index`, or nothing (logged) without a usable template.
    ItemBuyButton* Add(int index);
};

}  // namespace game
